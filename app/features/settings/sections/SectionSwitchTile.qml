import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A settings row with a switch at its end. The switch always shows `isOn` (the controller's
// value): flipping it, or tapping the row, only asks for the new value through `switched`, so a
// refused or cancelled change leaves it where it was.
SectionTile {
    id: root

    property bool isOn: false
    signal switched(bool value)

    // Tab stops at the switch.
    focusPolicy: Qt.NoFocus

    onClicked: root.switched(!root.isOn)
    trailing: Component {
        QuorinSwitch {
            objectName: root.objectName + "Switch"
            enabled: root.enabled
            checked: root.isOn
            Accessible.name: root.title
            onToggled: {
                const wanted = checked
                checked = Qt.binding(() => root.isOn)
                root.switched(wanted)
            }
        }
    }
}
