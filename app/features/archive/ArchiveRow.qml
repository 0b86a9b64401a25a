import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One archive item in the list: its type icon, the title, under it the category and hashtags (or
// the number of attachments) and at the right the update day.
QQC2.AbstractButton {
    id: root

    required property string recordId
    required property string titleMarked
    required property int type
    required property string categoryName
    required property var tags
    required property int attachmentCount
    required property string updatedText
    property bool isSelected: false
    signal tagTapped(string tag)

    objectName: "archiveRow:" + recordId
    implicitHeight: Math.max(48, column.implicitHeight) + 24
    padding: 12
    Accessible.role: Accessible.Button
    // Enter opens the card as Space does, as on every button of a desktop list.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.name: title.text

    background: Rectangle {
        objectName: "archiveRowBackground"
        radius: QuorinTheme.cardRadius
        color: QuorinTheme.white
        border.color: root.isSelected ? QuorinTheme.primary : QuorinTheme.outlineVariant
        border.width: root.isSelected ? 1.6 : 1
        FocusRing { target: root; inset: 1 }
    }

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            width: 44
            height: 44
            radius: 12
            color: QuorinTheme.primaryContainer
            ArchiveTypeIcon { anchors.centerIn: parent; type: root.type; size: 24 }
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 4
            Text {
                id: title
                objectName: "archiveRowTitle"
                Layout.fillWidth: true
                text: root.titleMarked
                textFormat: Text.StyledText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                font.bold: true
                color: QuorinTheme.textColor
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                EntryCategoryLabel {
                    visible: root.categoryName !== ""
                    name: root.categoryName
                    Layout.maximumWidth: 120
                }
                EntryTagChips {
                    Layout.fillWidth: true
                    tags: root.tags
                    max: 3
                    tapEnabled: true
                    onTagTapped: (tag) => root.tagTapped(tag)
                }
                Text {
                    objectName: "archiveRowCount"
                    visible: root.categoryName === "" && root.tags.length === 0
                    Layout.fillWidth: true
                    text: qsTrId("archiveList.attachments").arg(root.attachmentCount)
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 12
                    color: QuorinTheme.secondaryText
                }
            }
        }
        Text {
            objectName: "archiveRowDate"
            Layout.alignment: Qt.AlignVCenter
            text: root.updatedText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: QuorinTheme.secondaryText
        }
    }
}
