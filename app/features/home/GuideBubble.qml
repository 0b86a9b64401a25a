import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// One guide bubble of the narrow home shell: a "NEW" label, the tab's guide text and a close button.
Rectangle {
    id: root
    objectName: "guideBubble"

    property string text
    signal closeRequested()

    implicitHeight: row.implicitHeight + 20
    radius: 14
    color: QuorinTheme.primaryContainer

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 6
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        spacing: 10

        QuorinBadge {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            text: qsTrId("common.new")
        }
        QQC2.Label {
            objectName: "guideText"
            Layout.fillWidth: true
            text: root.text
            wrapMode: Text.Wrap
            color: QuorinTheme.textOnPrimaryContainer
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
        }
        IconButton {
            objectName: "guideClose"
            Layout.alignment: Qt.AlignTop
            implicitWidth: 32
            implicitHeight: 32
            Accessible.name: qsTrId("common.close")
            iconName: "close"
            iconColor: QuorinTheme.textOnPrimaryContainer
            iconSize: 16
            onClicked: root.closeRequested()
        }
    }
}
