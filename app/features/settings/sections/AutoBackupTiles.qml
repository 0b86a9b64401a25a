import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The automatic-backup tiles of "Backup & restore": the daily switch and, while it is on, the
// folder and "Back up now".
Column {
    id: root
    objectName: "autoBackupTiles"

    readonly property alias state: tiles

    width: parent ? parent.width : implicitWidth

    AutoBackupTilesState {
        id: tiles
        objectName: "autoBackupTilesState"
    }
    Component.onDestruction: tiles.leave()

    SectionSwitchTile {
        objectName: "autoBackupSwitchTile"
        iconName: "clock"
        //% "Auto backup (once a day)"
        title: qsTrId("sections.autoBackup.switch")
        //% "Saves to this device once a day when you unlock"
        subtitle: qsTrId("sections.autoBackup.switchSubtitle")
        isOn: tiles.enabled
        onSwitched: value => tiles.toggle(value)
    }
    SectionTile {
        objectName: "autoBackupFolderTile"
        visible: tiles.enabled
        iconName: "folder"
        //% "Auto-backup folder"
        title: qsTrId("sections.autoBackup.folder")
        subtitle: tiles.folderSubtitle
        subtitleColor: tiles.folderError ? QuorinTheme.error : QuorinTheme.secondaryText
        onClicked: tiles.chooseFolder()
        trailing: Component {
            FlatIconButton {
                objectName: "autoBackupChooseFolderButton"
                //% "Choose folder"
                text: qsTrId("sections.autoBackup.chooseFolder")
                font.capitalization: Font.MixedCase
                onClicked: tiles.chooseFolder()
            }
        }
    }
    SectionTile {
        objectName: "autoBackupNowTile"
        visible: tiles.enabled
        iconName: "backup"
        //% "Back up now"
        title: qsTrId("sections.autoBackup.now")
        subtitle: tiles.backUpNowSubtitle
        onClicked: tiles.backUpNow()
    }
}
