import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The first-run fields under the master password: its rules, the confirmation and the hint. Made
// by the setup form only, so that the unlock form of every later start does not compile them.
ColumnLayout {
    id: root
    objectName: "setupForm"

    required property UnlockScreenState screenState

    spacing: 8
    readonly property string confirmation: confirmField.text
    readonly property string hint: hintField.text
    function clearFields() {
        confirmField.clear()
        hintField.clear()
    }

    Column {
        Layout.fillWidth: true
        spacing: 4
        RuleRow { objectName: "ruleLength"; label: qsTrId("rules.minLength"); met: root.screenState.ruleLength; hasText: root.screenState.password !== "" }
        RuleRow { objectName: "ruleCase"; label: qsTrId("rules.mixedCase"); met: root.screenState.ruleCase; hasText: root.screenState.password !== "" }
        RuleRow { objectName: "ruleDigit"; label: qsTrId("rules.digit"); met: root.screenState.ruleDigit; hasText: root.screenState.password !== "" }
        RuleRow { objectName: "ruleSymbol"; label: qsTrId("rules.symbol"); met: root.screenState.ruleSymbol; hasText: root.screenState.password !== "" }
    }
    // The allowed characters have no line of their own: say why "Get started" stays off.
    QQC2.Label {
        objectName: "passwordCharsNote"
        visible: root.screenState.passwordDisallowed
        Layout.fillWidth: true
        text: "✕ " + qsTrId("setup.allowedCharsNote")
        wrapMode: Text.Wrap
        color: QuorinTheme.error
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
    }

    UnlockScreen.FieldLabel { label: qsTrId("common.confirmPassword") }
    QuorinPasswordField {
        id: confirmField
        objectName: "confirmField"
        Layout.fillWidth: true
        placeholderText: qsTrId("common.confirmPassword")
        hidden: root.screenState.obscure
        showEyeButton: false
        hasError: root.screenState.mismatch
        Accessible.name: qsTrId("common.confirmPassword")
    }
    UnlockScreen.LatinNote { objectName: "confirmLatinNote"; visible: root.screenState.confirmationNonLatin }
    UnlockScreen.MessageBox {
        objectName: "mismatchBox"
        visible: root.screenState.mismatch
        text: qsTrId("common.passwordsMismatch")
    }

    UnlockScreen.FieldLabel { label: qsTrId("setup.passwordHint") }
    QuorinTextField {
        id: hintField
        objectName: "hintField"
        Layout.fillWidth: true
        placeholderText: qsTrId("setup.hintExample")
        Accessible.name: qsTrId("setup.passwordHint")
    }
    Column {
        Layout.fillWidth: true
        spacing: 4
        RuleRow { objectName: "ruleHintLength"; label: qsTrId("rules.hintLength"); met: root.screenState.hintLengthOk; hasText: hintField.text !== "" }
        RuleRow { objectName: "ruleHintChars"; label: qsTrId("rules.hintChars"); met: root.screenState.hintCharsOk; hasText: hintField.text !== "" }
    }
}
