import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One memo in the list: title with badges, the body on one line, category and hashtags (or
// bullets for a bare sign-in) and the update day. A selected card has the indigo border and fill.
QQC2.AbstractButton {
    id: root

    required property string recordId
    required property string titleMarked
    required property string noteMarked
    required property string note
    required property bool hasUrl
    required property bool hasImage
    required property bool hasFile
    required property bool hasPassword
    required property string categoryName
    required property var tags
    required property string updatedText
    property bool isSelected: false
    signal tagTapped(string tag)

    objectName: "memoCard:" + recordId
    implicitHeight: column.implicitHeight + 24
    Accessible.role: Accessible.Button
    // Enter opens the card as Space does, as on every button of a desktop list.
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    Accessible.name: title.text
    padding: 12

    component Badge: Rectangle {
        property string icon
        width: 22
        height: 22
        radius: 11
        color: QuorinTheme.primaryContainer
        QuorinIcon { anchors.centerIn: parent; name: parent.icon; size: 14; color: QuorinTheme.primary }
    }

    background: Rectangle {
        objectName: "memoCardBackground"
        radius: QuorinTheme.cardRadius
        color: root.isSelected ? QuorinTheme.primaryContainer : QuorinTheme.white
        border.color: root.isSelected ? QuorinTheme.primary : QuorinTheme.outlineVariant
        border.width: root.isSelected ? 1.5 : 1
        // Inside the edge, since the list clips what lies outside the card.
        FocusRing { target: root; inset: 1 }
    }

    contentItem: ColumnLayout {
        id: column
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                id: title
                objectName: "memoCardTitle"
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
            Badge { objectName: "badgeUrl"; visible: root.hasUrl; icon: "language" }
            Badge { objectName: "badgeImage"; visible: root.hasImage; icon: "image" }
            Badge { objectName: "badgeFile"; visible: root.hasFile; icon: "attachFile" }
        }
        Text {
            objectName: "memoCardNote"
            visible: root.note !== ""
            Layout.fillWidth: true
            text: root.noteMarked
            textFormat: Text.StyledText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            color: QuorinTheme.secondaryText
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
                objectName: "memoCardBullets"
                visible: root.categoryName === "" && root.tags.length === 0 && root.hasPassword
                text: "••••••••"
                font.pixelSize: 13
                color: QuorinTheme.secondaryText
            }
            Item { Layout.fillWidth: root.tags.length === 0; height: 1 }
            Text {
                objectName: "memoCardDate"
                text: root.updatedText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                color: QuorinTheme.secondaryText
            }
        }
    }
}
