import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The tiles of "Cloud auto-backup": one disabled tile in a build without a desktop sign-in client;
// otherwise the switch and, while it is on, the account, the backup password, "Upload now" and
// "Restore from cloud".
Column {
    id: root
    objectName: "cloudBackupSection"

    readonly property alias state: cloud

    width: parent ? parent.width : implicitWidth

    CloudBackupSectionState {
        id: cloud
        objectName: "cloudBackupSectionState"
    }
    Component.onDestruction: cloud.leave()

    SectionTile {
        objectName: "cloudNotSetUpTile"
        visible: !cloud.providerConfigured
        enabled: false
        iconName: "cloud"
        title: qsTrId("common.googleDrive")
        //% "Desktop sign-in isn't set up yet in this build"
        subtitle: qsTrId("sections.cloud.notSetUp")
    }
    SectionSwitchTile {
        objectName: "cloudSwitchTile"
        visible: cloud.providerConfigured
        iconName: "cloudUpload"
        //% "Auto-backup"
        title: qsTrId("sections.cloud.switch")
        //% "When on, uploads encrypted backups to your own cloud"
        subtitle: qsTrId("sections.cloud.switchSubtitle")
        isOn: cloud.enabled
        onSwitched: value => cloud.toggle(value)
    }
    SectionTile {
        objectName: "cloudAccountTile"
        visible: cloud.providerConfigured && cloud.enabled
        // Only its button acts.
        hoverEnabled: false
        focusPolicy: Qt.NoFocus
        down: false
        iconName: "person"
        title: qsTrId("common.googleDrive")
        subtitle: cloud.accountSubtitle
        trailing: Component {
            FlatIconButton {
                objectName: "cloudAccountButton"
                enabled: !cloud.busy
                //% "Disconnect"
                text: cloud.connected ? qsTrId("sections.cloud.disconnect")
                                      //% "Connect"
                                      : qsTrId("sections.cloud.connect")
                font.capitalization: Font.MixedCase
                onClicked: cloud.connectOrDisconnect()
            }
        }
    }
    SectionTile {
        objectName: "cloudPassphraseTile"
        visible: cloud.providerConfigured && cloud.enabled
        iconName: "key"
        //% "Set backup password"
        title: qsTrId("sections.cloud.setPassword")
        onClicked: cloud.setPassphrase()
    }
    SectionTile {
        objectName: "cloudUploadTile"
        visible: cloud.providerConfigured && cloud.enabled
        iconName: "cloudSync"
        //% "Upload now"
        title: qsTrId("sections.cloud.uploadNow")
        subtitle: cloud.uploadSubtitle
        onClicked: cloud.uploadNow()
    }
    SectionTile {
        objectName: "cloudRestoreTile"
        visible: cloud.providerConfigured && cloud.enabled
        iconName: "cloudDownload"
        title: qsTrId("sections.cloud.restore")
        onClicked: cloud.restore()
        trailing: Component {
            QQC2.BusyIndicator {
                objectName: "cloudBusyIndicator"
                running: cloud.busy
                visible: running
                implicitWidth: 28
                implicitHeight: 28
            }
        }
    }
}
