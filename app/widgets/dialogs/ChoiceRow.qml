import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// One row of a choice sheet or dialog: an optional icon, the label with an optional second line,
// and a check mark at the end when it is the current choice. Up and Down move between rows.
QQC2.AbstractButton {
    id: root

    property string subtitle: ""
    property string iconName: ""
    property bool destructive: false
    property bool current: false

    implicitHeight: Math.max(56, column.implicitHeight + 20)
    leftPadding: 20
    rightPadding: 20
    font.family: QuorinTheme.fontFamily
    font.pixelSize: 16
    Accessible.role: Accessible.MenuItem
    Accessible.name: subtitle !== "" ? text + ", " + subtitle : text
    Accessible.checked: current

    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()

    background: Rectangle {
        color: root.pressed ? Qt.rgba(0.31, 0.275, 0.898, 0.10)
                            : (root.hovered || root.activeFocus ? Qt.rgba(0.31, 0.275, 0.898, 0.05) : "transparent")
        FocusRing { target: root; inset: 3; radius: 10 }
    }

    contentItem: Item {
        implicitHeight: column.implicitHeight
        QuorinIcon {
            id: icon
            visible: root.iconName !== ""
            name: root.iconName
            size: 24
            width: 24
            height: 24
            color: root.destructive ? QuorinTheme.error : QuorinTheme.secondaryText
            anchors.verticalCenter: parent.verticalCenter
        }
        Column {
            id: column
            x: icon.visible ? icon.width + 16 : 0
            width: parent.width - x - (check.visible ? check.width + 12 : 0)
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            QQC2.Label {
                width: parent.width
                text: root.text
                font: root.font
                color: QuorinTheme.textColor
                elide: Text.ElideRight
            }
            QQC2.Label {
                visible: root.subtitle !== ""
                width: parent.width
                text: root.subtitle
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
                color: QuorinTheme.secondaryText
            }
        }
        QuorinIcon {
            id: check
            objectName: "choiceCheck"
            visible: root.current
            name: "check"
            size: 22
            width: 22
            height: 22
            color: QuorinTheme.primary
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
