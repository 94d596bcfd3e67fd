/*
 * Answers accessibility queries about a marked text field by reading the field's QML properties at
 * the moment of the call, with no copy of its state kept here. Text leaves through shownText(),
 * which puts mask characters in place of the real ones, so the value, the ranges and the character
 * count agree with each other. Requests for words or lines are refused while the field is masked
 * and left to Qt's own splitting otherwise. Selection, cursor and focus requests are passed on to
 * the field.
 */
#include "SecretFieldAccessible.h"

#include "SecretField.h"

#include <QQuickWindow>

namespace {

// TextInput.echoMode values.
constexpr int normalEcho = 0;
constexpr int noEcho = 1;

// Drawn for each masked character when the field names no character of its own.
constexpr QChar defaultMaskCharacter(0x25CF);

// No piece of a masked text, as a password line edit in Qt Widgets answers. Asking Qt for the words of
// the mask itself would not do: its word search never ends on text without letters.
QString noPiece(int *startOffset, int *endOffset) {
    *startOffset = *endOffset = -1;
    // Offsets of -1 with an empty string tell the caller that there is no such piece, as opposed
    // to an empty piece at a real position.
    return {};
}

} // namespace

SecretFieldAccessible::SecretFieldAccessible(QQuickItem *field) : QAccessibleObject(field) {}

QAccessibleInterface *SecretFieldAccessible::create(const QString &, QObject *object) {
    // The type test has to come first: it is what makes the static_cast below valid. Looking up
    // the marking does not create one, so asking about an ordinary item leaves it unmarked. A
    // nullptr lets Qt go on to its other factories.
    if (!object->isQuickItemType() || !SecretField::of(object))
        return nullptr;
    return new SecretFieldAccessible(static_cast<QQuickItem *>(object));
}

QQuickItem *SecretFieldAccessible::field() const {
    // The constructor accepts nothing but a QQuickItem, so the cast back holds.
    return static_cast<QQuickItem *>(object());
}

bool SecretFieldAccessible::masked() const {
    return field()->property("echoMode").toInt() != normalEcho;
}

// Text handed to assistive technology has to come from here and not from the "text" property, or a
// masked field would be read out in clear. A masked five-letter text gives five mask characters,
// and with NoEcho an empty string.
QString SecretFieldAccessible::shownText() const {
    const QString text = field()->property("text").toString();
    if (!masked())
        return text;
    if (field()->property("echoMode").toInt() == noEcho)
        return {};
    const QString mask = field()->property("passwordCharacter").toString();
    // The size counts UTF-16 units, the same units the field's cursor and selection offsets use,
    // so those offsets still fit the masked string.
    return QString(text.size(), mask.isEmpty() ? defaultMaskCharacter : mask.front());
}

QWindow *SecretFieldAccessible::window() const {
    return field()->window();
}

QRect SecretFieldAccessible::rect() const {
    const QQuickItem *item = field();
    const QQuickWindow *window = item->window();
    // The empty rectangle also makes state() report the field as off screen, since it intersects
    // nothing.
    if (!window || !item->isVisible())
        return {};
    // Goes from item to scene to screen coordinates; the position is rounded to whole pixels on
    // the way, as mapToGlobal() is given a QPoint.
    const QPoint topLeft = window->mapToGlobal(item->mapToScene(QPointF(0, 0)).toPoint());
    return {topLeft, QSize(qRound(item->width()), qRound(item->height()))};
}

QAccessibleInterface *SecretFieldAccessible::parent() const {
    // The nearest ancestor that is in the accessible tree; items right under the window's content item
    // belong to the window.
    QQuickWindow *window = field()->window();
    // The content item is tested before it is asked for an interface of its own, so a field
    // directly under it gets the window as its parent. Ancestors without an interface are stepped
    // over.
    for (QQuickItem *ancestor = field()->parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (window && ancestor == window->contentItem())
            return QAccessible::queryAccessibleInterface(window);
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(ancestor))
            return accessible;
    }
    return nullptr;
}

// The field's own parts (background, placeholder) are drawing, not content.
QAccessibleInterface *SecretFieldAccessible::child(int) const {
    return nullptr;
}

int SecretFieldAccessible::childCount() const {
    return 0;
}

int SecretFieldAccessible::indexOfChild(const QAccessibleInterface *) const {
    return -1;
}

QString SecretFieldAccessible::text(QAccessible::Text type) const {
    switch (type) {
    case QAccessible::Name:
        // Not checked for null, because create() makes this interface only for a field that has a
        // marking, and the marking is a child object of the field.
        return SecretField::of(field())->name();
    case QAccessible::Description:
        return field()->property("placeholderText").toString();
    case QAccessible::Value:
        return shownText();
    default:
        return {};
    }
}

QAccessible::Role SecretFieldAccessible::role() const {
    return QAccessible::EditableText;
}

QAccessible::State SecretFieldAccessible::state() const {
    const QQuickItem *item = field();
    const QQuickWindow *window = item->window();
    QAccessible::State state;
    // isVisible() already takes hidden ancestors into account, but the opacity is the item's own:
    // a fully transparent ancestor is not noticed here.
    state.invisible = !window || !window->isVisible() || !item->isVisible() || qFuzzyIsNull(item->opacity());
    // Off screen means outside the window's own area. With a window at x 100 and 400 wide, a field
    // starting at x 520 is off screen.
    state.offscreen = !window || !QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(rect());
    state.focusable = item->isEnabled();
    state.focused = item->hasActiveFocus();
    state.disabled = !item->isEnabled();
    state.readOnly = item->property("readOnly").toBool();
    state.editable = !state.readOnly;
    state.passwordEdit = masked();
    return state;
}

// The casts matter: the text and action bases lie at other addresses within the object than its
// first base, so a plain "this" turned into void * would point the caller at the wrong part.
void *SecretFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

void SecretFieldAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
    // An index other than 0, or a field with nothing selected, leaves both offsets at 0.
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = field()->property("selectionStart").toInt();
        *endOffset = field()->property("selectionEnd").toInt();
    }
}

int SecretFieldAccessible::selectionCount() const {
    // Equal ends are just a cursor position, which counts as no selection.
    return field()->property("selectionStart").toInt() != field()->property("selectionEnd").toInt() ? 1 : 0;
}

// A single-line field has one selection at most: adding one replaces it.
void SecretFieldAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void SecretFieldAccessible::removeSelection(int selectionIndex) {
    // Called by name through the meta-object, as the field is known here only as a QQuickItem.
    // Other indexes are ignored.
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(field(), "deselect");
}

void SecretFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        QMetaObject::invokeMethod(field(), "select", Q_ARG(int, startOffset), Q_ARG(int, endOffset));
}

int SecretFieldAccessible::cursorPosition() const {
    return field()->property("cursorPosition").toInt();
}

void SecretFieldAccessible::setCursorPosition(int position) {
    field()->setProperty("cursorPosition", position);
}

QString SecretFieldAccessible::text(int startOffset, int endOffset) const {
    // Without this test a reversed range such as 3 to 2 would pass a length of -1 to mid(), which
    // means everything from 3 onwards.
    if (startOffset > endOffset)
        return {};
    // mid() cuts a range that runs past the end. On a masked five-letter text, 1 to 3 gives two
    // mask characters.
    return shownText().mid(startOffset, endOffset - startOffset);
}

QString SecretFieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int *startOffset, int *endOffset) const {
    if (masked())
        return noPiece(startOffset, endOffset);
    // The base class splits what it reads through text() and characterCount(), so it works on the
    // shown text too.
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString SecretFieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                               int *endOffset) const {
    if (masked())
        return noPiece(startOffset, endOffset);
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

QString SecretFieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                                            int *endOffset) const {
    if (masked())
        return noPiece(startOffset, endOffset);
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

// Must count the same string that text() cuts from, or callers would ask for ranges that do not
// exist; it is 0 for NoEcho.
int SecretFieldAccessible::characterCount() const {
    return int(shownText().size());
}

// No per-character geometry, attributes or scrolling: a short single-line field needs none.
QRect SecretFieldAccessible::characterRect(int) const {
    return {};
}

int SecretFieldAccessible::offsetAtPoint(const QPoint &) const {
    return -1;
}

void SecretFieldAccessible::scrollToSubstring(int, int) {}

QString SecretFieldAccessible::attributes(int offset, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

QStringList SecretFieldAccessible::actionNames() const {
    // Focusable follows the item's enabled state, so a disabled field offers no action.
    if (!state().focusable)
        return {};
    return {setFocusAction()};
}

void SecretFieldAccessible::doAction(const QString &actionName) {
    // Tested again here, since the field may have been disabled after the caller fetched the
    // action names.
    if (actionName == setFocusAction() && state().focusable)
        field()->forceActiveFocus(Qt::OtherFocusReason);
}

QStringList SecretFieldAccessible::keyBindingsForAction(const QString &) const {
    return {};
}
