import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The suggested password: its context line, the text, a note when the policy adjusted it, and
// Copy or Apply (the sheet's answer: "copy" or "apply").
BottomSheet {
    id: root
    objectName: "suggestSheet"

    property string suggestion: ""
    property string contextLine: ""
    property bool adjusted: false

    title: qsTrId("memo.suggestTitle")

    ColumnLayout {
        x: 20
        width: parent.width - 40
        spacing: 12
        Text {
            objectName: "suggestContextLine"
            text: root.contextLine
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: QuorinTheme.secondaryText
        }
        TextEdit {
            objectName: "suggestionText"
            Layout.fillWidth: true
            Layout.topMargin: 8
            horizontalAlignment: Text.AlignHCenter
            readOnly: true
            selectByMouse: true
            text: root.suggestion
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 26
            font.weight: Font.DemiBold
            font.letterSpacing: 1.5
            color: QuorinTheme.textColor
            // Copies go through the guard that clears the clipboard again.
            Keys.onPressed: function(event) {
                if (event.matches(StandardKey.Copy)) {
                    Navigation.finish(root, "copy")
                    event.accepted = true
                }
            }
        }
        RowLayout {
            objectName: "adjustedNote"
            visible: root.adjusted
            Layout.alignment: Qt.AlignHCenter
            QuorinIcon { name: "info"; size: 16; color: QuorinTheme.secondaryText }
            Text {
                text: qsTrId("memo.adjusted")
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                color: QuorinTheme.secondaryText
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
            OutlinedButton {
                objectName: "suggestCopyButton"
                Layout.fillWidth: true
                iconName: "copy"
                text: qsTrId("memo.copy")
                onClicked: Navigation.finish(root, "copy")
            }
            FilledButton {
                objectName: "suggestApplyButton"
                Layout.fillWidth: true
                iconName: "check"
                text: qsTrId("memo.apply")
                onClicked: Navigation.finish(root, "apply")
            }
        }
    }
}
