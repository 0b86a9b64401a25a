import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The typed-word confirmation of the factory reset. A tap outside cancels; the result is true only
// for "Permanently delete".
QQC2.Dialog {
    id: root
    objectName: "resetDialog"

    property string word
    property bool cloudNote: false

    modal: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 420, 440)
    padding: 24
    font.family: QuorinTheme.fontFamily
    onOpened: wordField.forceActiveFocus()

    background: Rectangle { radius: 20; color: QuorinTheme.white }

    header: QQC2.Label {
        objectName: "resetTitle"
        text: qsTrId("reset.title")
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
        spacing: 12

        QQC2.Label {
            Layout.fillWidth: true
            text: qsTrId("reset.warning")
            wrapMode: Text.Wrap
            color: QuorinTheme.error
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
        }
        QQC2.Label {
            objectName: "resetCloudNote"
            Layout.fillWidth: true
            visible: root.cloudNote
            text: qsTrId("reset.cloudNote")
            wrapMode: Text.Wrap
            color: QuorinTheme.secondaryText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
        }
        QQC2.Label {
            objectName: "resetInstruction"
            Layout.fillWidth: true
            text: qsTrId("reset.instruction").arg(root.word)
            wrapMode: Text.Wrap
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
        }
        QuorinTextField {
            id: wordField
            objectName: "resetWordField"
            Layout.fillWidth: true
            placeholderText: root.word
            inputMethodHints: Qt.ImhNoPredictiveText
        }
    }

    footer: RowLayout {
        spacing: 8
        Item { Layout.fillWidth: true }
        // Both buttons 44 high on one baseline, Cancel in the case it is written in.
        OutlinedButton {
            objectName: "resetCancel"
            Layout.bottomMargin: 20
            minimumHeight: 44
            text: qsTrId("common.cancel")
            onClicked: Navigation.finish(root, false)
        }
        FilledButton {
            objectName: "resetConfirm"
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            implicitHeight: 44
            text: qsTrId("reset.confirm")
            destructive: true
            enabled: ResetWord.matches(wordField.text, root.word)
            onClicked: Navigation.finish(root, true)
        }
    }
}
