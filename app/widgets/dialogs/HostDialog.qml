import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The frame of the dialog host's centred dialogs: modal, white with rounded corners, the title on
// top, Escape closes it without an answer. A dialog answers through answer(value); closing it any
// other way (Escape, a lock) answers none.
QQC2.Dialog {
    id: root

    /// The navigation that opened the dialog; it takes the answer.
    property QtObject navigation
    /// The item that takes the focus when the dialog opens.
    property Item initialFocusItem

    function answer(value) {
        if (root.navigation)
            root.navigation.finish(root, value)
        else
            root.close()
    }

    modal: true
    focus: true
    closePolicy: QQC2.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 420, 420)
    padding: 24
    topPadding: 12
    font.family: QuorinTheme.fontFamily

    onOpened: if (root.initialFocusItem) root.initialFocusItem.forceActiveFocus(Qt.TabFocusReason)

    background: Rectangle {
        radius: 20
        color: QuorinTheme.white
    }

    header: QQC2.Label {
        objectName: "dialogTitle"
        visible: root.title !== ""
        text: root.title
        leftPadding: 24
        rightPadding: 24
        topPadding: 24
        wrapMode: Text.Wrap
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 20
        font.bold: true
        color: QuorinTheme.textColor
    }
}
