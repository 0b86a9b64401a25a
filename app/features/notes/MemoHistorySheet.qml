import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The memo's edit history, newest first; a record that holds a previous password offers to view
// or copy it, each after the owner check.
BottomSheet {
    id: root
    objectName: "historySheet"

    property MemoEditState editor

    title: qsTrId("memo.historyTitle")

    ColumnLayout {
        x: 20
        width: parent.width - 40
        spacing: 10
        Repeater {
            model: root.editor ? root.editor.history : []
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                objectName: "historyRecord" + index
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "historyLine"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: modelData.when + "  ·  " + modelData.fields
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 13
                    color: QuorinTheme.textColor
                }
                RowLayout {
                    visible: modelData.hasPassword
                    Layout.fillWidth: true
                    Text {
                        Layout.fillWidth: true
                        text: qsTrId("memo.previousPassword")
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 12
                        color: QuorinTheme.secondaryText
                    }
                    FlatIconButton {
                        iconName: "eye"
                        objectName: "historyViewButton" + index
                        text: qsTrId("memo.view")
                        onClicked: root.editor.viewOldPassword(modelData.index)
                    }
                    FlatIconButton {
                        iconName: "copy"
                        objectName: "historyCopyButton" + index
                        text: qsTrId("memo.copy")
                        onClicked: root.editor.copyOldPassword(modelData.index)
                    }
                }
            }
        }
    }
}
