import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The password area of the memo editor. A new memo types its password in clear (its own eye flips
// it). An existing memo shows its stored password read-only and hidden: revealing, copying and
// editing it run the owner check first; hiding it again does not.
ColumnLayout {
    id: root

    required property MemoEditState editor

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: qsTrId("memo.passwordLabel")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.textColor
        }
        FlatIconButton {
            iconName: "edit"
            objectName: "passwordEditButton"
            visible: !root.editor.isNew
            text: qsTrId("memo.edit")
            onClicked: root.editor.startEditPassword()
        }
        FlatIconButton {
            iconName: "copy"
            objectName: "passwordCopyButton"
            visible: !root.editor.isNew
            text: qsTrId("memo.copy")
            onClicked: root.editor.copyPassword()
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        // A new memo: the field the user types in.
        SecretField {
            id: newMemoField
            objectName: "passwordField"
            visible: root.editor.isNew
            Layout.fillWidth: true
            text: root.editor.passwordBuffer
            placeholderText: qsTrId("memo.passwordHint")
            onTextEdited: root.editor.passwordBuffer = text
            onCopyRequested: function(copied) { root.editor.copyShownSecret(copied) }
            // The eye flips at once (the text is the user's own typing); the state follows it.
            Binding { target: newMemoField; property: "hidden"; value: root.editor.passwordHidden }
            onHiddenChanged: if (hidden !== root.editor.passwordHidden) root.editor.flipPasswordHidden()
        }

        // An existing memo: the stored password, read-only.
        SecretField {
            id: storedField
            objectName: "storedPasswordField"
            visible: !root.editor.isNew
            Layout.fillWidth: true
            readOnly: true
            text: root.editor.committedPassword
            placeholderText: qsTrId("memo.passwordHint")
            selectByMouse: !root.editor.passwordHidden
            showEyeButton: false
            hidden: root.editor.passwordHidden
            rightPadding: storedEye.width + 8
            onCopyRequested: function(copied) {
                if (root.editor.passwordHidden)
                    root.editor.copyPassword()
                else
                    root.editor.copyShownSecret(copied)
            }
            IconButton {
                id: storedEye
                objectName: "storedEyeButton"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                focusPolicy: Qt.NoFocus
                Accessible.name: root.editor.passwordHidden ? qsTrId("common.showPassword") : qsTrId("common.hidePassword")
                iconName: root.editor.passwordHidden ? "eyeOff" : "eye"
                iconColor: QuorinTheme.secondaryText
                onClicked: root.editor.toggleReveal()
            }
        }

        FlatIconButton {
            objectName: "suggestButton"
            text: qsTrId("memo.suggest")
            onClicked: root.editor.suggestPassword()
        }
    }

    // The edit of a stored password.
    ColumnLayout {
        objectName: "newPasswordBox"
        visible: !root.editor.isNew && root.editor.editingPassword
        Layout.fillWidth: true
        spacing: 8
        Text {
            text: qsTrId("memo.newPassword")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.textColor
        }
        SecretField {
            id: newPasswordField
            objectName: "newPasswordField"
            Layout.fillWidth: true
            text: root.editor.passwordBuffer
            placeholderText: qsTrId("memo.passwordHint")
            Binding { target: newPasswordField; property: "hidden"; value: root.editor.newPasswordHidden }
            onTextEdited: root.editor.passwordBuffer = text
            onCopyRequested: function(copied) { root.editor.copyShownSecret(copied) }
            onHiddenChanged: if (hidden !== root.editor.newPasswordHidden) root.editor.flipNewPasswordHidden()
            onVisibleChanged: if (visible) forceActiveFocus()
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            FlatIconButton {
                objectName: "cancelEditButton"
                text: qsTrId("common.cancel")
                onClicked: root.editor.cancelEditPassword()
            }
            FilledButton {
                objectName: "saveChangeButton"
                text: qsTrId("memo.saveChange")
                onClicked: root.editor.confirmEditPassword()
            }
        }
    }
}
