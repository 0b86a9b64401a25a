import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A small label badge laid over an icon's corner ("NEW").
Rectangle {
    id: root

    property alias text: label.text

    implicitWidth: Math.max(height, label.implicitWidth + 8)
    implicitHeight: 15
    radius: height / 2
    color: QuorinTheme.error

    QQC2.Label {
        id: label
        objectName: "badgeLabel"
        anchors.centerIn: parent
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 9
        font.bold: true
        color: QuorinTheme.textOnError
    }
}
