import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The modal password prompt. A tap outside does not close it; Cancel finishes without a value, OK
// runs the state's rules. NavigationPassphraseDialogService opens it and awaits `state.finished`.
QQC2.Dialog {
    id: root

    objectName: "passphraseDialog"
    property string message: ""
    property bool confirm: false
    property int minLength: 1
    readonly property alias state: dialogState

    modal: true
    closePolicy: QQC2.Popup.CloseOnEscape
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 400, 420)
    padding: 24
    font.family: QuorinTheme.fontFamily

    PassphraseDialogState {
        id: dialogState
        confirm: root.confirm
        minLength: root.minLength
        onFinished: root.close()
    }

    function submit() { dialogState.submit(passwordField.text, confirmField.text) }

    // Escape, like Cancel, gives no value.
    onRejected: dialogState.cancel()
    onOpened: passwordField.forceActiveFocus()
    onClosed: {
        passwordField.clear()
        confirmField.clear()
    }

    background: Rectangle {
        radius: 20
        color: QuorinTheme.white
    }

    header: QQC2.Label {
        objectName: "passphraseTitle"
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

    contentItem: ColumnLayout {
        spacing: 0

        QQC2.Label {
            objectName: "passphraseMessage"
            Layout.fillWidth: true
            text: root.message
            wrapMode: Text.Wrap
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
            color: QuorinTheme.textColor
        }
        Item { implicitHeight: 16 }
        QQC2.Label {
            text: qsTrId("common.password")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.secondaryText
            bottomPadding: 6
        }
        QuorinPasswordField {
            id: passwordField
            objectName: "passphraseField"
            Layout.fillWidth: true
            Accessible.name: qsTrId("common.password")
            onAccepted: if (!root.confirm) root.submit()
        }
        Item { implicitHeight: 12; visible: root.confirm }
        QQC2.Label {
            visible: root.confirm
            text: qsTrId("common.confirmPassword")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.secondaryText
            bottomPadding: 6
        }
        QuorinPasswordField {
            id: confirmField
            objectName: "passphraseConfirmField"
            visible: root.confirm
            Layout.fillWidth: true
            showEyeButton: false
            hidden: passwordField.hidden
            Accessible.name: qsTrId("common.confirmPassword")
            onAccepted: root.submit()
        }
        Item { implicitHeight: 12; visible: dialogState.errorText !== "" }
        QQC2.Label {
            objectName: "passphraseError"
            visible: dialogState.errorText !== ""
            Layout.fillWidth: true
            text: dialogState.errorText
            wrapMode: Text.Wrap
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            color: QuorinTheme.error
        }
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight + 32
        RowLayout {
            id: buttons
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            FlatIconButton {
                objectName: "passphraseCancel"
                text: qsTrId("common.cancel")
                font.capitalization: Font.MixedCase
                onClicked: root.reject()
            }
            FilledButton {
                objectName: "passphraseOk"
                text: qsTrId("common.ok")
                implicitWidth: 96
                // OK closes only when the rules pass.
                onClicked: root.submit()
            }
        }
    }
}
