import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One memo in the grid: title, the category (or else the body's first line), then at the
// bottom at most two hashtags and the update day.
QQC2.AbstractButton {
    id: root

    required property string recordId
    required property string titleMarked
    required property string noteMarked
    required property string note
    required property string categoryName
    required property var tags
    required property string updatedText
    signal tagTapped(string tag)

    objectName: "memoTile:" + recordId
    padding: 12
    Accessible.role: Accessible.Button
    // Enter opens the card as Space does, as on every button of a desktop list.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.name: title.text

    background: Rectangle {
        radius: QuorinTheme.cardRadius
        color: QuorinTheme.white
        border.color: QuorinTheme.outlineVariant
        border.width: 1
        FocusRing { target: root; inset: 1 }
    }

    contentItem: ColumnLayout {
        spacing: 3
        Text {
            id: title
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
        EntryCategoryLabel {
            visible: root.categoryName !== ""
            name: root.categoryName
            Layout.maximumWidth: parent.width
        }
        Text {
            visible: root.categoryName === "" && root.note !== ""
            Layout.fillWidth: true
            text: root.noteMarked
            textFormat: Text.StyledText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            color: QuorinTheme.secondaryText
        }
        Item { Layout.fillHeight: true; Layout.fillWidth: true }
        EntryTagChips {
            Layout.fillWidth: true
            tags: root.tags
            max: 2
            tapEnabled: true
            onTagTapped: (tag) => root.tagTapped(tag)
        }
        Text {
            Layout.alignment: Qt.AlignRight
            text: root.updatedText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: QuorinTheme.secondaryText
        }
    }
}
