#pragma once

#include "DBusMenuTypes.h"

#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QAction;

// A flat menu of actions offered to tray hosts over com.canonical.dbusmenu: the hosts draw it
// themselves and report clicks back. Item ids are the actions' positions counted from 1; 0 is the
// root. The menu never changes while it is exported, so its layout keeps one revision.
// Any program on the session bus may call it: what a call may ask for is capped (LimitsExceeded
// beyond), and an item asked for twice is answered once, so no call makes a reply larger than the
// menu itself.
class DBusMenu : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version CONSTANT)
    Q_PROPERTY(QString TextDirection READ textDirection CONSTANT)
    Q_PROPERTY(QString Status READ status CONSTANT)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath CONSTANT)

public:
    explicit DBusMenu(QList<QAction *> actions, QObject *parent = nullptr);

    static constexpr uint revision = 1;
    // Far more than a host asks for (the menu has a handful of items and properties).
    static constexpr qsizetype maxIdsPerCall = 1024;
    static constexpr qsizetype maxPropertyNamesPerCall = 64;

    uint version() const { return 3; }
    // The application's: "rtl" in a right-to-left language, so that the host lays the menu out as KIVO does.
    QString textDirection() const;
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // The subtree under parentId, recursionDepth levels deep (-1: all), with only the properties
    // named (none named: all); nothing for an unknown id.
    std::optional<DBusMenuLayoutItem> layout(int parentId, int recursionDepth, const QStringList &propertyNames) const;
    // Runs what a host reports; false for an unknown item.
    bool event(int id, const QString &eventId);

public Q_SLOTS:
    Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                                DBusMenuLayoutItem &layout);
    Q_SCRIPTABLE QList<DBusMenuItemProperties> GetGroupProperties(const QList<int> &ids,
                                                                  const QStringList &propertyNames);
    Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp);
    Q_SCRIPTABLE QList<int> EventGroup(const QList<DBusMenuEvent> &events);
    Q_SCRIPTABLE bool AboutToShow(int id);
    Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors);

Q_SIGNALS:
    // Part of the interface hosts subscribe to; sent by menus whose items change, which this one's
    // do not.
    Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);

private:
    bool isItem(int id) const;
    QVariantMap properties(int id, const QStringList &names) const;
    void replyUnknownItem(int id);
    // False, with a LimitsExceeded error sent, when a call lists more than limit entries.
    bool withinLimit(qsizetype count, qsizetype limit, const QString &what);

    QList<QPointer<QAction>> m_actions;
};
