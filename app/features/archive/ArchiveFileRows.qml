import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The archive editor's file rows: kept files, then picked ones.
ColumnLayout {
    id: root

    required property ArchiveEditScreenState editor

    spacing: 8

    Repeater {
        model: root.editor.files
        delegate: Rectangle {
            id: row
            required property var modelData
            objectName: "fileRow:" + modelData.name
            Layout.fillWidth: true
            implicitHeight: 52
            radius: QuorinTheme.cardRadius
            color: QuorinTheme.white
            border.color: QuorinTheme.outlineVariant
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 4
                spacing: 10
                Rectangle {
                    implicitWidth: Math.max(36, extText.implicitWidth + 10)
                    implicitHeight: 22
                    radius: 6
                    color: QuorinTheme.primaryContainer
                    Text {
                        id: extText
                        anchors.centerIn: parent
                        text: row.modelData.ext
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 11
                        font.bold: true
                        color: QuorinTheme.primary
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: row.modelData.name
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 14
                    color: QuorinTheme.textColor
                }
                IconButton {
                    objectName: "removeFile:" + row.modelData.name
                    iconName: "close"
                    Accessible.name: row.modelData.name
                    onClicked: root.editor.removeAttachment(row.modelData.key)
                }
            }
        }
    }
}
