import QtQuick
import Quorin

// The side pane while no memo is open.
Item {
    id: root
    objectName: "detailPlaceholder"

    Column {
        anchors.centerIn: parent
        spacing: 10
        QuorinIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "touch"
            size: 48
            width: 48
            height: 48
            color: QuorinTheme.hintText
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("notesList.title")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 15
            color: QuorinTheme.secondaryText
        }
    }
}
