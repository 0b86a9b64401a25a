import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The Settings tab: every preference and security setting, backups, restore, import, export and
// the erase, in one scrolling list at most 720 wide. The tiles show the shared state objects; the
// gestures run the flows of SettingsScreenState.
Rectangle {
    id: root
    objectName: "settingsScreen"

    color: QuorinTheme.background

    SettingsScreenState {
        id: screenState
        objectName: "settingsState"
    }
    Component.onDestruction: screenState.leave()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // App bar
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 16
            Layout.rightMargin: 12
            QQC2.Label {
                objectName: "settingsTitle"
                Layout.fillWidth: true
                text: qsTrId("settings.title")
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 22
                font.bold: true
                color: QuorinTheme.textColor
            }
            BrandBadge { }
        }

        // A restore or an import is under way.
        QQC2.ProgressBar {
            objectName: "settingsBusy"
            Layout.fillWidth: true
            visible: screenState.busy
            indeterminate: true
        }

        QQC2.ScrollView {
            id: scroller
            objectName: "settingsScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            FormFocus.followFocus: true

            ColumnLayout {
                id: list
                width: Math.min(scroller.availableWidth, 720)
                x: (scroller.availableWidth - width) / 2
                spacing: 0

                // ---- General
                SectionHeader { text: qsTrId("settings.general"); Layout.fillWidth: true }
                SettingsTile {
                    objectName: "languageTile"
                    iconName: "globe"
                    title: qsTrId("common.language")
                    subtitle: screenState.languageLabel
                    onClicked: Navigation.open("qrc:/qt/qml/Quorin/widgets/LanguagePicker.qml")
                }
                SettingsSwitchTile {
                    objectName: "hideGuideTile"
                    iconName: "eyeOff"
                    title: qsTrId("settings.hideGuide")
                    value: screenState.hideGuide
                    onToggledTo: (value) => screenState.setHideGuide(value)
                }
                SettingsSwitchTile {
                    objectName: "lunarTile"
                    iconName: "moon"
                    title: qsTrId("settings.lunar")
                    subtitle: qsTrId("settings.lunarSubtitle")
                    value: screenState.lunarCalendar
                    onToggledTo: (value) => screenState.setLunarCalendar(value)
                }

                Item { Layout.fillWidth: true; Layout.preferredHeight: 32; QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }

                // ---- Security
                SectionHeader { text: qsTrId("settings.security"); Layout.fillWidth: true }
                SettingsSwitchTile {
                    objectName: "biometricTile"
                    iconName: "fingerprint"
                    title: qsTrId("settings.biometric")
                    subtitle: screenState.biometricAvailable ? qsTrId("settings.biometricAvailable")
                                                             : qsTrId("settings.biometricUnavailable")
                    enabled: screenState.biometricAvailable
                    value: screenState.biometricEnabled
                    onToggledTo: (value) => screenState.setBiometric(value)
                }
                SettingsTile {
                    objectName: "changePasswordTile"
                    iconName: "password"
                    title: qsTrId("settings.changePassword")
                    onClicked: screenState.changeMasterPassword()
                }
                SettingsTile {
                    objectName: "hintTile"
                    iconName: "lightbulb"
                    title: qsTrId("settings.editHint")
                    onClicked: screenState.editHint()
                }
                SettingsTile {
                    objectName: "passwordRuleTile"
                    iconName: "ruleFolder"
                    title: qsTrId("settings.passwordRule")
                    subtitle: qsTrId("settings.passwordRuleSubtitle")
                    onClicked: Navigation.push("qrc:/qt/qml/Quorin/features/rules/PasswordRuleScreen.qml")
                }
                SettingsTile {
                    objectName: "twoFactorTile"
                    iconName: "shieldCheck"
                    title: qsTrId("settings.twoFactor")
                    subtitle: qsTrId("settings.twoFactorSubtitle")
                    hoverEnabled: false
                    down: false
                    focusPolicy: Qt.NoFocus
                }
                SettingsTile {
                    objectName: "autoLockTile"
                    iconName: "lockClock"
                    title: qsTrId("settings.autoLock")
                    subtitle: screenState.autoLockLabel
                    onClicked: screenState.pickAutoLock()
                }
                SettingsTile {
                    objectName: "lockTile"
                    iconName: "lock"
                    title: qsTrId("settings.lock")
                    onClicked: screenState.lock()
                }

                Item { Layout.fillWidth: true; Layout.preferredHeight: 32; QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }

                // ---- Backup & restore
                SectionHeader { text: qsTrId("settings.backupRestore"); Layout.fillWidth: true }
                SettingsTile {
                    objectName: "exportBackupTile"
                    iconName: "backup"
                    title: qsTrId("settings.exportBackup")
                    subtitle: qsTrId("settings.exportBackupSubtitle")
                    onClicked: screenState.exportBackup()
                }
                SettingsTile {
                    objectName: "restoreTile"
                    iconName: "restore"
                    title: qsTrId("settings.restore")
                    subtitle: qsTrId("settings.restoreSubtitle")
                    enabled: !screenState.busy
                    onClicked: screenState.restoreBackup()
                }
                AutoBackupTiles { Layout.fillWidth: true }
                SettingsTile {
                    objectName: "exportAttachmentsTile"
                    iconName: "folderMove"
                    title: qsTrId("settings.exportAttachments")
                    subtitle: qsTrId("settings.exportAttachmentsSubtitle")
                    onClicked: screenState.bulkExportAttachments()
                }
                SettingsTile {
                    objectName: "importCsvTile"
                    iconName: "upload"
                    title: qsTrId("settings.importCsv")
                    subtitle: qsTrId("settings.importCsvSubtitle")
                    enabled: !screenState.busy
                    onClicked: screenState.bulkImportCsv()

                    FlatIconButton {
                        objectName: "downloadSampleButton"
                        text: qsTrId("settings.downloadSample")
                        Accessible.name: text
                        onClicked: screenState.downloadSample()
                        iconName: "download"
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                    }
                }
                SettingsTile {
                    objectName: "eraseTile"
                    iconName: "deleteForever"
                    danger: true
                    title: qsTrId("settings.erase")
                    subtitle: qsTrId("settings.eraseSubtitle")
                    onClicked: screenState.eraseWithChoice()
                }

                Item { Layout.fillWidth: true; Layout.preferredHeight: 32; QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }

                SectionHeader { text: qsTrId("settings.cloudHeader"); Layout.fillWidth: true }
                CloudBackupSection { Layout.fillWidth: true }

                Item { Layout.fillWidth: true; Layout.preferredHeight: 32; QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }

                SectionHeader { text: qsTrId("settings.zorrelHeader"); Layout.fillWidth: true }
                ZorrelSection { Layout.fillWidth: true }

                Item { Layout.fillWidth: true; Layout.preferredHeight: 32; QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }

                SectionHeader { text: qsTrId("settings.aboutHeader"); Layout.fillWidth: true }
                AboutSection { Layout.fillWidth: true }

                Item { Layout.fillWidth: true; Layout.preferredHeight: 32; QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }

                SectionHeader { text: qsTrId("settings.appHeader"); Layout.fillWidth: true }
                AppSection { Layout.fillWidth: true }

                Item { Layout.preferredHeight: 24 }
            }
        }
    }

    // The attachment export: modal, and not dismissible while it runs.
    QQC2.Popup {
        id: exportProgress
        objectName: "exportProgressDialog"
        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: QQC2.Popup.NoAutoClose
        visible: screenState.exporting
        padding: 24
        background: Rectangle { radius: 20; color: QuorinTheme.white }

        contentItem: RowLayout {
            spacing: 16
            QQC2.BusyIndicator {
                running: exportProgress.visible
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
            }
            QQC2.Label {
                objectName: "exportProgressText"
                text: qsTrId("settings.exporting").arg(screenState.exportDone).arg(screenState.exportTotal)
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                color: QuorinTheme.textColor
            }
        }
    }

    // A restore opens the backup, whose key derivation can take long: it can be stopped until
    // the files are written.
    QQC2.Popup {
        id: restoreProgress
        objectName: "restoreProgressDialog"
        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        modal: true
        closePolicy: QQC2.Popup.NoAutoClose
        visible: screenState.restoring
        padding: 24
        background: Rectangle { radius: 20; color: QuorinTheme.white }

        contentItem: ColumnLayout {
            spacing: 16
            RowLayout {
                spacing: 16
                QQC2.BusyIndicator {
                    running: restoreProgress.visible
                    Layout.preferredWidth: 36
                    Layout.preferredHeight: 36
                }
                QQC2.Label {
                    objectName: "restoreProgressText"
                    //% "Opening the backup…"
                    text: qsTrId("settings.restoring")
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    color: QuorinTheme.textColor
                }
            }
            FlatIconButton {
                objectName: "restoreCancelButton"
                Layout.alignment: Qt.AlignRight
                enabled: screenState.restoreCancellable
                text: qsTrId("common.cancel")
                Accessible.name: text
                onClicked: screenState.cancelRestore()
            }
        }
    }
}
