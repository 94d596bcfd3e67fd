/*
 * Answers a tray host's questions about a fixed list of QActions and passes its clicks back to
 * them. The exported slots first check the size of a request, then use layout(), properties() and
 * event(), which read the actions afresh on each call. An id n stands for m_actions[n - 1], so ids
 * other than the root's 0 must pass isItem() before they are used as an index. layout() and
 * event() report an unknown id through their result, and the slots turn that into a D-Bus error or
 * a list of ids.
 */
#include "DBusMenu.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QGuiApplication>

DBusMenu::DBusMenu(QList<QAction *> actions, QObject *parent) : QObject(parent) {
    // QtDBus can only marshal custom types it knows, so they are registered before the menu can be
    // exported; the lists are types of their own.
    qDBusRegisterMetaType<DBusMenuLayoutItem>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
    // Held as QPointer: the menu does not own the actions, and one that is destroyed turns null
    // while the others keep their ids.
    for (QAction *action : actions)
        m_actions.append(action);
}

bool DBusMenu::isItem(int id) const {
    // With three actions the ids 1 to 3 are items and 0 and 4 are not. The last test rules out an
    // action destroyed since.
    return id >= 1 && id <= m_actions.size() && m_actions[id - 1];
}

// The id must be 0 or pass isItem(), as the action is read without another check. Requested names
// the item does not have are left out of the result.
QVariantMap DBusMenu::properties(int id, const QStringList &names) const {
    QVariantMap all;
    if (id == 0) {
        all.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction *action = m_actions[id - 1]; action->isSeparator()) {
        all.insert(QStringLiteral("type"), QStringLiteral("separator"));
        all.insert(QStringLiteral("visible"), action->isVisible());
    } else {
        // An underscore marks the access key in a dbusmenu label; a literal one is doubled.
        QString label = action->text();
        // "save_as" is sent as "save__as", which the host shows with a single underscore.
        label.replace(u'_', QStringLiteral("__"));
        all.insert(QStringLiteral("label"), label);
        all.insert(QStringLiteral("enabled"), action->isEnabled());
        all.insert(QStringLiteral("visible"), action->isVisible());
    }
    if (names.isEmpty())
        return all;
    QVariantMap wanted;
    for (const QString &name : names)
        if (all.contains(name))
            wanted.insert(name, all.value(name));
    return wanted;
}

QString DBusMenu::textDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

std::optional<DBusMenuLayoutItem> DBusMenu::layout(int parentId, int recursionDepth,
                                                   const QStringList &propertyNames) const {
    if (parentId != 0 && !isItem(parentId))
        return std::nullopt;
    DBusMenuLayoutItem item{parentId, properties(parentId, propertyNames), {}};
    // The menu is flat, so a depth of 1 and of -1 give the same children and 0 gives the root
    // alone. Items never have children.
    if (parentId == 0 && recursionDepth != 0) {
        for (int id = 1; id <= m_actions.size(); ++id)
            if (isItem(id))
                item.children.append({id, properties(id, propertyNames), {}});
    }
    return item;
}

bool DBusMenu::event(int id, const QString &eventId) {
    if (!isItem(id))
        return false;
    // Only a click does anything; hosts also report hovers, openings and closings.
    QAction *action = m_actions[id - 1];
    // A click on a disabled action or a separator is ignored but still returns true, since the id
    // exists.
    if (eventId == QLatin1String("clicked") && action->isEnabled() && !action->isSeparator()) {
        // After the reply: the action may open windows or end the application.
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }
    return true;
}

void DBusMenu::replyUnknownItem(int id) {
    // An error can only be sent while a D-Bus call is being served.
    if (calledFromDBus())
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No menu item with id %1").arg(id));
}

// The limit itself is allowed: 1024 ids pass and 1025 do not. Callers return at once on false;
// their return value is not sent, as the error is the reply.
bool DBusMenu::withinLimit(qsizetype count, qsizetype limit, const QString &what) {
    if (count <= limit)
        return true;
    if (calledFromDBus())
        sendErrorReply(QDBusError::LimitsExceeded, QStringLiteral("At most %1 %2 in one call").arg(limit).arg(what));
    return false;
}

uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                         DBusMenuLayoutItem &layout) {
    if (!withinLimit(propertyNames.size(), maxPropertyNamesPerCall, QStringLiteral("property names")))
        return revision;
    // The return value and the reference parameter become the two values of the reply. For an
    // unknown id the error takes their place.
    if (const auto found = this->layout(parentId, recursionDepth, propertyNames))
        layout = *found;
    else
        replyUnknownItem(parentId);
    return revision;
}

QList<DBusMenuItemProperties> DBusMenu::GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames) {
    if (!withinLimit(ids.size(), maxIdsPerCall, QStringLiteral("ids")) ||
        !withinLimit(propertyNames.size(), maxPropertyNamesPerCall, QStringLiteral("property names")))
        return {};
    // Each item once, in the order first asked for; no ids: every item.
    QList<int> wanted;
    // Runs only when no ids were given: three actions yield 0, 1, 2, 3. With ids 2, 2, 9 it is
    // skipped and the next loop keeps just 2.
    for (int id = 0; ids.isEmpty() && id <= m_actions.size(); ++id)
        wanted.append(id);
    for (const int id : ids)
        if ((id == 0 || isItem(id)) && !wanted.contains(id))
            wanted.append(id);
    QList<DBusMenuItemProperties> found;
    // Checked again because the list for "every item" may include the id of a destroyed action,
    // which properties() must not get.
    for (const int id : std::as_const(wanted))
        if (id == 0 || isItem(id))
            found.append({id, properties(id, propertyNames)});
    return found;
}

void DBusMenu::Event(int id, const QString &eventId, const QDBusVariant &, uint) {
    if (!event(id, eventId))
        replyUnknownItem(id);
}

QList<int> DBusMenu::EventGroup(const QList<DBusMenuEvent> &events) {
    if (!withinLimit(events.size(), maxIdsPerCall, QStringLiteral("events")))
        return {};
    // An item clicked twice in one call runs once; each unknown id is reported once.
    QList<int> clicked;
    QList<int> idErrors;
    for (const DBusMenuEvent &each : events) {
        // Only clicks are filtered for repeats. Clicks on 2, 2, 9, 9 in a menu of three trigger
        // item 2 once and return 9 once.
        const bool click = each.eventId == QLatin1String("clicked");
        if (click && clicked.contains(each.id))
            continue;
        if (event(each.id, each.eventId)) {
            if (click)
                clicked.append(each.id);
        } else if (!idErrors.contains(each.id)) {
            idErrors.append(each.id);
        }
    }
    return idErrors;
}

bool DBusMenu::AboutToShow(int id) {
    if (id != 0 && !isItem(id))
        replyUnknownItem(id);
    // False tells the host that its layout is still current, which holds because the revision
    // never changes.
    return false;
}

QList<int> DBusMenu::AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors) {
    if (!withinLimit(ids.size(), maxIdsPerCall, QStringLiteral("ids")))
        return {};
    for (const int id : ids)
        if (id != 0 && !isItem(id) && !idErrors.contains(id))
            idErrors.append(id);
    // The returned list names items needing an update, so it stays empty; unknown ids go out
    // through idErrors, each once.
    return {};
}
