import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A round icon-only button (40 by 40). It has no visible label, so callers give it an
// Accessible.name; Enter, Return and Space activate it.
QQC2.AbstractButton {
    id: root

    property string iconName: ""
    property color iconColor: enabled ? QuorinTheme.textColor : Qt.rgba(0.106, 0.125, 0.188, 0.30)
    property int iconSize: 22

    implicitWidth: 40
    implicitHeight: 40
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    background: Rectangle {
        radius: width / 2
        color: root.pressed ? Qt.rgba(0.31, 0.275, 0.898, 0.12)
                            : (root.hovered ? Qt.rgba(0.31, 0.275, 0.898, 0.06) : "transparent")
        FocusRing { target: root; inset: 0 }
    }
    contentItem: Item {
        QuorinIcon {
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            size: root.iconSize
            name: root.iconName
            color: root.iconColor
        }
    }
}
