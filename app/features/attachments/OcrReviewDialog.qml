import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// The recognised text, for the user to review and edit: "Add to description" answers the field's
// text as typed; Cancel, Escape and a lock answer none.
HostDialog {
    id: root
    objectName: "ocrReviewDialog"

    property string text: ""

    navigation: Navigation
    title: qsTrId("attachments.ocrTitle")
    width: Math.min(parent ? parent.width - 32 : 468, 468)
    initialFocusItem: field

    contentItem: QQC2.ScrollView {
        implicitWidth: 420
        implicitHeight: Math.max(4 * 22 + 24, Math.min(10 * 22 + 24, field.implicitHeight))
        QQC2.TextArea {
            id: field
            objectName: "ocrTextField"
            text: root.text
            wrapMode: TextEdit.Wrap
            selectByMouse: true
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 15
            color: QuorinTheme.textColor
            // The dialog sits in the overlay, which does not take the window's accent.
            Material.accent: QuorinTheme.primary
        }
    }

    footer: DialogButtons {
        objectPrefix: "ocr"
        acceptText: qsTrId("attachments.addToDescription")
        onCancelClicked: root.answer(undefined)
        onAcceptClicked: root.answer(field.text)
    }
}
