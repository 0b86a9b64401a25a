import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One line of text: the answer is {"text": …} as typed; Cancel, Escape and a lock answer none.
// Enter in the field accepts when OK is enabled.
HostDialog {
    id: root

    objectName: "textInputDialog"
    property string message: ""
    property string label: ""
    property string placeholder: ""
    property string initialText: ""
    property string confirmText: ""
    property int maxLength: 0
    property bool allowEmpty: false
    readonly property bool acceptable: root.allowEmpty || field.text.trim() !== ""

    initialFocusItem: field

    function accept() {
        if (root.acceptable)
            root.answer({ "text": field.text })
    }

    contentItem: ColumnLayout {
        spacing: 0
        QQC2.Label {
            visible: root.message !== ""
            Layout.fillWidth: true
            Layout.bottomMargin: 16
            text: root.message
            wrapMode: Text.Wrap
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
            color: QuorinTheme.textColor
        }
        QQC2.Label {
            visible: root.label !== ""
            text: root.label
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.secondaryText
            bottomPadding: 6
        }
        QuorinTextField {
            id: field
            objectName: "textInputField"
            Layout.fillWidth: true
            text: root.initialText
            placeholderText: root.placeholder
            maximumLength: root.maxLength > 0 ? root.maxLength : 32767
            Accessible.name: root.label !== "" ? root.label : root.title
            KeyNavigation.tab: buttons.cancelButton
            onAccepted: root.accept()
            Component.onCompleted: selectAll()
        }
    }

    footer: DialogButtons {
        id: buttons
        objectPrefix: "textInput"
        acceptText: root.confirmText !== "" ? root.confirmText : qsTrId("common.ok")
        acceptEnabled: root.acceptable
        onCancelClicked: root.answer(undefined)
        onAcceptClicked: root.accept()
    }
}
