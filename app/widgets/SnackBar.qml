import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// One snack bar: a dark rounded box with a short text.
Rectangle {
    id: root

    property alias text: label.text

    implicitWidth: Math.min(560, label.implicitWidth + 32)
    implicitHeight: Math.max(48, label.implicitHeight + 28)
    radius: 10
    color: QuorinTheme.textColor

    QQC2.Label {
        id: label
        objectName: "snackBarText"
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 14
        color: QuorinTheme.white
    }
}
