import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A previous password from the history, as selectable text; copies go through the clipboard guard.
HostDialog {
    id: root
    objectName: "oldPasswordDialog"

    property string password: ""
    property MemoEditState editor

    navigation: Navigation
    title: qsTrId("memo.previousPassword")

    contentItem: TextEdit {
        objectName: "oldPasswordText"
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        text: root.password
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 17
        color: QuorinTheme.textColor
        Keys.onPressed: function(event) {
            if (event.matches(StandardKey.Copy) && root.editor) {
                root.editor.copyShownSecret(selectedText !== "" ? selectedText : text)
                event.accepted = true
            }
        }
    }

    footer: Item {
        implicitHeight: closeButton.implicitHeight + 32
        FlatIconButton {
            id: closeButton
            objectName: "oldPasswordClose"
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("common.close")
            onClicked: root.answer(true)
        }
    }
}
