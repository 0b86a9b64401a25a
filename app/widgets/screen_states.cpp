/*
 * Walks both the QObject tree and the visual item tree below a root, gathers every ScreenState,
 * and only once the walk is done calls leave() on each.
 */
#include "widgets/screen_states.h"

#include "widgets/screen_state.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>

namespace quorin {

ScreenStates* ScreenStates::create(QQmlEngine*, QJSEngine*)
{
    return new ScreenStates;
}

void ScreenStates::leaveAllUnder(QObject* root)
{
    if (!root)
        return;
    QList<QObject*> pending{root};
    // An object can be reached through both trees; seen keeps it from being visited, or left,
    // twice.
    QSet<QObject*> seen;
    QList<ScreenState*> screens;
    while (!pending.isEmpty()) {
        QObject* object = pending.takeLast();
        if (!object || seen.contains(object))
            continue;
        seen.insert(object);
        if (auto* screen = qobject_cast<ScreenState*>(object))
            screens.append(screen);
        pending.append(object->children());
        // Items made by views and loaders may belong to another object than their visual parent.
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            for (QQuickItem* child : item->childItems())
                pending.append(child);
        }
    }
    // Collecting first keeps the traversal independent of whatever each left() does to the
    // objects.
    for (ScreenState* screen : std::as_const(screens))
        screen->leave();
}

} // namespace quorin
