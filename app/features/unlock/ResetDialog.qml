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

    footer: Item {
        id: footer
        // Side by side at the right where both fit; else stacked, each as wide as the dialog's
        // content (a narrow window or a long translation).
        readonly property bool stacked: cancelButton.implicitWidth + confirmButton.implicitWidth + buttons.columnSpacing
                                        > width - 48
        implicitHeight: buttons.implicitHeight + 20
        implicitWidth: buttons.implicitWidth + 48

        GridLayout {
            id: buttons
            objectName: "resetButtons"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            columns: footer.stacked ? 1 : 3
            columnSpacing: 8
            rowSpacing: 8

            Item {
                visible: !footer.stacked
                Layout.fillWidth: true
            }
            // Both buttons 44 high on one baseline, Cancel in the case it is written in.
            OutlinedButton {
                id: cancelButton
                objectName: "resetCancel"
                Layout.fillWidth: footer.stacked
                minimumHeight: 44
                text: qsTrId("common.cancel")
                onClicked: Navigation.finish(root, false)
            }
            FilledButton {
                id: confirmButton
                objectName: "resetConfirm"
                Layout.fillWidth: footer.stacked
                implicitHeight: 44
                text: qsTrId("reset.confirm")
                destructive: true
                enabled: ResetWord.matches(wordField.text, root.word)
                onClicked: Navigation.finish(root, true)
            }
        }
    }
}
