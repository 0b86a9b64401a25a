#pragma once

// Ends every screen below an item at once: the home shell calls it when the vault stops being
// open, so that no flow of its tabs (nor of an editor in a side pane) resumes during the fade and
// opens a dialog or a snack bar over the unlock screen.

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQmlEngine;
class QJSEngine;

namespace quorin {

class ScreenStates : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ScreenStates* create(QQmlEngine*, QJSEngine*);

    /// Calls leave() on every ScreenState below root, in the object tree and the item tree.
    Q_INVOKABLE static void leaveAllUnder(QObject* root);

private:
    ScreenStates() = default;
};

} // namespace quorin
