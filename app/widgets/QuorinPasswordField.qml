import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A password field: bullets while hidden, an optional eye button that flips `hidden`, and its text
// dropped when the vault locks.
QuorinTextField {
    id: root

    property bool hidden: true
    property bool showEyeButton: true

    echoMode: hidden ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    rightPadding: showEyeButton ? eye.width + 8 : 14

    IconButton {
        id: eye
        objectName: "eyeButton"
        visible: root.showEyeButton
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.NoFocus
        Accessible.name: root.hidden ? qsTrId("common.showPassword") : qsTrId("common.hidePassword")
        QuorinToolTip { text: parent.Accessible.name }
        iconName: root.hidden ? "eyeOff" : "eye"
        iconColor: QuorinTheme.secondaryText
        onClicked: root.hidden = !root.hidden
    }

    Connections {
        target: ScreenSecrets
        function onWipeRequested() { root.clear() }
    }
    Component.onDestruction: root.clear()
}
