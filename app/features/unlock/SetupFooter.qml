import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The first-run form's part below "Get started": restoring from a backup and the warning that a
// lost master password cannot be recovered. Made by the setup form only.
ColumnLayout {
    id: root

    required property UnlockScreenState screenState

    spacing: 10
    OutlinedButton {
        objectName: "restoreButton"
        Layout.fillWidth: true
        iconName: "restore"
        text: qsTrId("setup.restore")
        enabled: !root.screenState.busy
        onClicked: root.screenState.restoreFromBackup()
    }
    Rectangle {
        objectName: "setupWarning"
        Layout.fillWidth: true
        implicitHeight: warningRow.implicitHeight + 24
        radius: 10
        color: QuorinTheme.warningContainer
        RowLayout {
            id: warningRow
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8
            QuorinIcon { name: "warning"; color: QuorinTheme.warning; size: 20; Layout.alignment: Qt.AlignTop }
            QQC2.Label {
                Layout.fillWidth: true
                text: qsTrId("setup.warning")
                wrapMode: Text.Wrap
                color: QuorinTheme.warning
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
            }
        }
    }
}
