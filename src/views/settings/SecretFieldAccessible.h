#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickItem>

// What assistive technology sees of a text field marked with SecretField: an editable text field
// with the marking's name and the placeholder as its description, whose text reads as the field shows
// it. While the field masks its text (any echo mode but Normal) it is a password field: its text and
// value are one mask character per character of the key (nothing for NoEcho), and it hands out no
// characters, words or lines of it.
class SecretFieldAccessible : public QAccessibleObject,
                              public QAccessibleTextInterface,
                              public QAccessibleActionInterface {
public:
    explicit SecretFieldAccessible(QQuickItem *field);

    // For QAccessible::installFactory: an interface for marked fields, nullptr for anything else.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QWindow *window() const override;
    QRect rect() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text type) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QQuickItem *field() const;
    bool masked() const;
    QString shownText() const;
};
