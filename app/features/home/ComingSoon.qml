import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A tab whose screen is not there yet.
Rectangle {
    id: root

    property string title

    color: QuorinTheme.background

    Column {
        anchors.centerIn: parent
        spacing: 8
        QQC2.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.title
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 22
            font.bold: true
        }
        QQC2.Label {
            objectName: "comingSoonText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("home.comingSoon")
            color: QuorinTheme.secondaryText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
        }
    }
}
