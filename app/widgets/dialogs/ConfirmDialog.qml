import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A yes/no question: the answer is true only for the confirm button. A destructive question puts
// the confirm button in the error colour and the focus on Cancel, so Enter alone erases nothing.
HostDialog {
    id: root

    objectName: "confirmDialog"
    property string message: ""
    property string confirmText: ""
    property string cancelText: ""
    property bool destructive: false

    initialFocusItem: root.destructive ? buttons.cancelButton : buttons.acceptButton

    contentItem: QQC2.Label {
        objectName: "confirmMessage"
        text: root.message
        wrapMode: Text.Wrap
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 15
        lineHeight: 1.25
        color: QuorinTheme.textColor
    }

    footer: DialogButtons {
        id: buttons
        objectPrefix: "confirm"
        cancelText: root.cancelText
        acceptText: root.confirmText !== "" ? root.confirmText : qsTrId("common.ok")
        destructive: root.destructive
        onCancelClicked: root.answer(false)
        onAcceptClicked: root.answer(true)
    }
}
