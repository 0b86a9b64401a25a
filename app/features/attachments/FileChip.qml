import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// One attached file: a badge with its extension in capitals, its name on one line (tappable when
// it can be opened), its size, an export button when it can be exported, and a close button.
Rectangle {
    id: root

    property string ext: ""
    property string fileName: ""
    property string sizeText: ""
    property bool openable: false
    property bool exportable: false
    property string namePrefix: "fileChip"
    signal openRequested()
    signal exportRequested()
    signal removeRequested()

    implicitHeight: 52
    radius: 12
    color: QuorinTheme.white
    border.color: QuorinTheme.fieldBorder(false, false).color
    border.width: 1

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 4
        spacing: 10

        Rectangle {
            Layout.preferredWidth: Math.max(40, badgeText.implicitWidth + 12)
            Layout.preferredHeight: 26
            radius: 6
            color: QuorinTheme.primaryContainer
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: root.ext.toUpperCase()
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 11
                font.weight: Font.Bold
                color: QuorinTheme.primary
            }
        }
        Text {
            objectName: root.namePrefix + "Name"
            Layout.fillWidth: true
            text: root.fileName
            elide: Text.ElideMiddle
            maximumLineCount: 1
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
            font.underline: root.openable && nameMouse.containsMouse
            color: root.openable ? QuorinTheme.primary : QuorinTheme.textColor
            MouseArea {
                id: nameMouse
                anchors.fill: parent
                enabled: root.openable
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: root.openRequested()
            }
        }
        Text {
            objectName: root.namePrefix + "Size"
            text: root.sizeText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 11
            color: QuorinTheme.secondaryText
        }
        IconButton {
            objectName: root.namePrefix + "Export"
            visible: root.exportable
            iconName: "save"
            Accessible.name: qsTrId("attachments.export")
            QuorinToolTip { text: qsTrId("attachments.export") }
            onClicked: root.exportRequested()
        }
        IconButton {
            objectName: root.namePrefix + "Remove"
            iconName: "close"
            Accessible.name: qsTrId("common.close")
            onClicked: root.removeRequested()
        }
    }
}
