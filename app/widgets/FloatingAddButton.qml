import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The round "+" that adds an item, floating over a screen's lower corner. Callers give it an
// Accessible.name; Enter, Return and Space activate it.
QQC2.RoundButton {
    id: root

    width: 56
    height: 56
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    contentItem: Item {
        QuorinIcon {
            anchors.centerIn: parent
            width: 26
            height: 26
            size: 26
            name: "add"
            color: QuorinTheme.textOnPrimary
        }
    }
    background: Rectangle {
        radius: 16
        color: root.pressed ? QuorinTheme.gradientMiddle : QuorinTheme.primary
        FocusRing { target: root }
    }
}
