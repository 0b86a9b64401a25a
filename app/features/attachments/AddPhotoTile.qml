import QtQuick
import Quorin

// The last tile of a photo row: an outlined square with an add-photo icon; opens the photo sheet.
Rectangle {
    id: root

    signal clicked()

    implicitWidth: 96
    implicitHeight: 96
    radius: 12
    color: mouse.containsMouse ? Qt.rgba(0.31, 0.275, 0.898, 0.06) : "transparent"
    border.color: root.activeFocus ? QuorinTheme.primary : QuorinTheme.fieldBorder(false, false).color
    border.width: root.activeFocus ? 2 : 1
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTrId("attachments.addPhoto")
    Keys.onReturnPressed: root.clicked()
    Keys.onSpacePressed: root.clicked()

    QuorinIcon {
        anchors.centerIn: parent
        width: 30
        height: 30
        size: 30
        name: "image"
        color: QuorinTheme.primary
    }
    QuorinIcon {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 14
        anchors.verticalCenterOffset: 12
        width: 16
        height: 16
        size: 16
        name: "add"
        color: QuorinTheme.primary
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: root.clicked()
    }
}
