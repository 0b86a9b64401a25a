import QtQuick
import Quorin

// The password prompt opened through the navigation: its result is {"text": …} for OK and none for
// Cancel, and a lock closes it like any other dialog.
PassphraseDialog {
    id: root

    Connections {
        target: root.state
        function onFinished(accepted, password) {
            Navigation.finish(root, accepted ? { "text": password } : undefined)
        }
    }
}
