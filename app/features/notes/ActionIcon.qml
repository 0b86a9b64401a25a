import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A section button of the memo editor: a round icon with a small label under it, in the primary
// colours while its section is open.
QQC2.AbstractButton {
    id: root

    property string iconName: ""
    property string label: ""
    property bool selected: false

    implicitHeight: 72
    implicitWidth: 64
    opacity: enabled ? 1 : 0.45
    Accessible.name: label
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    contentItem: Column {
        spacing: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 44
            height: 44
            radius: 22
            color: root.selected ? QuorinTheme.primaryContainer : QuorinTheme.white
            border.color: root.selected ? QuorinTheme.primary : QuorinTheme.outlineVariant
            border.width: 1.4
            QuorinIcon {
                anchors.centerIn: parent
                name: root.iconName
                size: 22
                color: root.selected ? QuorinTheme.primary : QuorinTheme.secondaryText
            }
            FocusRing { target: root }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.label
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: root.selected ? QuorinTheme.primary : QuorinTheme.secondaryText
        }
    }
    background: Item { }
}
