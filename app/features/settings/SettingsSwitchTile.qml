import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A settings row with a switch at its end that always shows the state object's value: a toggle
// asks for the change, and the switch then follows the value again (it stays off when a change
// is refused).
SettingsTile {
    id: root

    /// The value to show.
    property bool value: false
    /// The user asks for this value.
    signal toggledTo(bool value)

    // Tab stops at the switch.
    focusPolicy: Qt.NoFocus

    onClicked: {
        if (!toggle.enabled)
            return
        toggle.toggle()
        toggle.toggled()
    }

    QuorinSwitch {
        id: toggle
        objectName: root.objectName + "Switch"
        checked: root.value
        enabled: root.enabled
        Accessible.name: root.title
        onToggled: {
            root.toggledTo(toggle.checked)
            toggle.checked = Qt.binding(() => root.value)
        }
    }
}
