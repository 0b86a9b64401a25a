import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One archive item in the grid: a large type icon, the title, the category and one hashtag, and
// at the bottom the number of attachments and the update day.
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

    objectName: "archiveCard:" + recordId
    padding: 12
    Accessible.role: Accessible.Button
    // Enter opens the card as Space does, as on every button of a desktop list.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.name: title.text

    background: Rectangle {
        objectName: "archiveCardBackground"
        radius: QuorinTheme.cardRadius
        color: QuorinTheme.white
        border.color: root.isSelected ? QuorinTheme.primary : QuorinTheme.outlineVariant
        border.width: root.isSelected ? 1.6 : 1
        FocusRing { target: root; inset: 1 }
    }

    contentItem: ColumnLayout {
        spacing: 6
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 10
            color: QuorinTheme.primaryContainer
            ArchiveTypeIcon {
                anchors.centerIn: parent
                type: root.type
                size: Math.max(24, Math.min(parent.width, parent.height) * 0.5)
            }
        }
        Text {
            id: title
            Layout.fillWidth: true
            text: root.titleMarked
            textFormat: Text.StyledText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
            font.bold: true
            color: QuorinTheme.textColor
        }
        RowLayout {
            visible: root.categoryName !== "" || root.tags.length > 0
            Layout.fillWidth: true
            spacing: 4
            EntryCategoryLabel {
                visible: root.categoryName !== ""
                name: root.categoryName
                Layout.maximumWidth: 90
            }
            EntryTagChips {
                Layout.fillWidth: true
                tags: root.tags
                max: 1
                tapEnabled: true
                onTagTapped: (tag) => root.tagTapped(tag)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "archiveCardCount"
                Layout.fillWidth: true
                text: qsTrId("archiveList.attachments").arg(root.attachmentCount)
                elide: Text.ElideRight
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 11
                color: QuorinTheme.secondaryText
            }
            Text {
                text: root.updatedText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 11
                color: QuorinTheme.secondaryText
            }
        }
    }
}
