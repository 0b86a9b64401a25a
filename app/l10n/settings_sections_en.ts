<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="sections.autoBackup.status.running">
        <source>Backing up</source>
        <translation>Backing up</translation>
    </message>
    <message id="sections.autoBackup.status.ok">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="sections.status.failed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="sections.autoBackup.status.noFolder">
        <source>Can't access the folder — choose it again</source>
        <translation>Can't access the folder — choose it again</translation>
    </message>
    <message id="sections.status.needsPassphrase">
        <source>Backup password required</source>
        <translation>Backup password required</translation>
    </message>
    <message id="sections.cloud.status.uploading">
        <source>Uploading…</source>
        <translation>Uploading…</translation>
    </message>
    <message id="sections.cloud.status.ok">
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message id="sections.cloud.notConnected">
        <source>Not connected</source>
        <translation>Not connected</translation>
    </message>
    <message id="sections.autoBackup.chooseFolderHint">
        <source>Choose a folder</source>
        <translation>Choose a folder</translation>
    </message>
    <message id="sections.autoBackup.lastRun">
        <source>Last auto backup: %1</source>
        <translation>Last auto backup: %1</translation>
    </message>
    <message id="sections.autoBackup.notRunYet">
        <source>Not run yet</source>
        <translation>Not run yet</translation>
    </message>
    <message id="sections.autoBackup.keeps">
        <source>Keeps the 15 most recent backups and deletes older ones</source>
        <translation>Keeps the 15 most recent backups and deletes older ones</translation>
    </message>
    <message id="sections.autoBackup.switchFailed">
        <source>Couldn't change the automatic backup: %1</source>
        <translation>Couldn't change the automatic backup: %1</translation>
    </message>
    <message id="sections.autoBackup.wrongPassword">
        <source>Current password is incorrect</source>
        <translation>Current password is incorrect</translation>
    </message>
    <message id="sections.autoBackup.saved">
        <source>Backup saved.</source>
        <translation>Backup saved.</translation>
    </message>
    <message id="sections.cloud.connectFailed">
        <source>Couldn't connect the account</source>
        <translation>Couldn't connect the account</translation>
    </message>
    <message id="sections.cloud.never">
        <source>Never</source>
        <translation>Never</translation>
    </message>
    <message id="sections.saveFailed">
        <source>Couldn't save the setting</source>
        <translation>Couldn't save the setting</translation>
    </message>
    <message id="sections.cloud.enableTitle">
        <source>Enable cloud auto-backup</source>
        <translation>Enable cloud auto-backup</translation>
    </message>
    <message id="sections.cloud.enableMessage">
        <source>Encrypted backup files will be uploaded to your own cloud (Google Drive). Quorin uses no server of its own, and data is transferred only in encrypted form. Continue?</source>
        <translation>Encrypted backup files will be uploaded to your own cloud (Google Drive). Quorin uses no server of its own, and data is transferred only in encrypted form. Continue?</translation>
    </message>
    <message id="sections.cloud.enable">
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message id="sections.cloud.passphraseReadFailed">
        <source>Couldn't read the backup password: %1</source>
        <translation>Couldn't read the backup password: %1</translation>
    </message>
    <message id="sections.cloud.disconnectFailed">
        <source>Couldn't disconnect the account: %1</source>
        <translation>Couldn't disconnect the account: %1</translation>
    </message>
    <message id="sections.cloud.passphraseStoreFailed">
        <source>Couldn't store the backup password: %1</source>
        <translation>Couldn't store the backup password: %1</translation>
    </message>
    <message id="sections.cloud.noBackups">
        <source>No backups in the cloud</source>
        <translation>No backups in the cloud</translation>
    </message>
    <message id="sections.cloud.restore">
        <source>Restore from cloud</source>
        <translation>Restore from cloud</translation>
    </message>
    <message id="sections.cloud.wrongPassword">
        <source>Wrong backup password</source>
        <translation>Wrong backup password</translation>
    </message>
    <message id="sections.cloud.restoreFailed">
        <source>Restore failed: %1</source>
        <translation>Restore failed: %1</translation>
    </message>
    <message id="sections.cloud.restored">
        <source>Restore complete</source>
        <translation>Restore complete</translation>
    </message>
    <message id="sections.zorrel.openFailed">
        <source>Couldn't open the browser</source>
        <translation>Couldn't open the browser</translation>
    </message>
    <message id="sections.zorrel.startFailed">
        <source>Couldn't start the local server: %1</source>
        <translation>Couldn't start the local server: %1</translation>
    </message>
    <message id="sections.zorrel.portBusy">
        <source>Port %1 is unavailable. Another program may be using it.</source>
        <translation>Port %1 is unavailable. Another program may be using it.</translation>
    </message>
    <message id="sections.app.exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="sections.app.exitMessage">
        <source>This locks the vault and quits the app. Continue?</source>
        <translation>This locks the vault and quits the app. Continue?</translation>
    </message>
    <message id="sections.app.exitSubtitle">
        <source>Locks and quits the app</source>
        <translation>Locks and quits the app</translation>
    </message>
    <message id="sections.autoBackup.switch">
        <source>Auto backup (once a day)</source>
        <translation>Auto backup (once a day)</translation>
    </message>
    <message id="sections.autoBackup.switchSubtitle">
        <source>Saves to this device once a day when you unlock</source>
        <translation>Saves to this device once a day when you unlock</translation>
    </message>
    <message id="sections.autoBackup.folder">
        <source>Auto-backup folder</source>
        <translation>Auto-backup folder</translation>
    </message>
    <message id="sections.autoBackup.chooseFolder">
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message id="sections.autoBackup.now">
        <source>Back up now</source>
        <translation>Back up now</translation>
    </message>
    <message id="sections.cloud.notSetUp">
        <source>Desktop sign-in isn't set up yet in this build</source>
        <translation>Desktop sign-in isn't set up yet in this build</translation>
    </message>
    <message id="sections.cloud.switch">
        <source>Auto-backup</source>
        <translation>Auto-backup</translation>
    </message>
    <message id="sections.cloud.switchSubtitle">
        <source>When on, uploads encrypted backups to your own cloud</source>
        <translation>When on, uploads encrypted backups to your own cloud</translation>
    </message>
    <message id="sections.cloud.disconnect">
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message id="sections.cloud.connect">
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message id="sections.cloud.setPassword">
        <source>Set backup password</source>
        <translation>Set backup password</translation>
    </message>
    <message id="sections.cloud.uploadNow">
        <source>Upload now</source>
        <translation>Upload now</translation>
    </message>
    <message id="sections.zorrel.switch">
        <source>Zorrel local server</source>
        <translation>Zorrel local server</translation>
    </message>
    <message id="sections.zorrel.running">
        <source>Running — open site shortcuts and copy IDs/passwords in your browser</source>
        <translation>Running — open site shortcuts and copy IDs/passwords in your browser</translation>
    </message>
    <message id="sections.zorrel.stopped">
        <source>Off — data stays on this device only; nothing is sent to any server</source>
        <translation>Off — data stays on this device only; nothing is sent to any server</translation>
    </message>
    <message id="sections.zorrel.open">
        <source>Open Zorrel in browser</source>
        <translation>Open Zorrel in browser</translation>
    </message>
    <message id="sections.zorrel.autoStart">
        <source>Start with the app</source>
        <translation>Start with the app</translation>
    </message>
    <message id="sections.about.productLine">
        <source>Local-only · no server · end-to-end encrypted</source>
        <translation>Local-only · no server · end-to-end encrypted</translation>
    </message>
    <message id="sections.about.mail">
        <source>Email the developer</source>
        <translation>Email the developer</translation>
    </message>
    <message id="sections.about.version">
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message id="sections.about.licenses">
        <source>Open-source licenses</source>
        <translation>Open-source licenses</translation>
    </message>
    <message id="sections.about.websiteTitle">
        <source>quorin.app</source>
        <translation>quorin.app</translation>
    </message>
    <message id="sections.about.websiteCaption">
        <source>News, help and downloads for Quorin</source>
        <translation>News, help and downloads for Quorin</translation>
    </message>
    <message id="sections.about.guideTitle">
        <source>User guide</source>
        <translation>User guide</translation>
    </message>
    <message id="sections.about.guideCaption">
        <source>Backups, the browser vault and sign-in records, step by step</source>
        <translation>Backups, the browser vault and sign-in records, step by step</translation>
    </message>
</context>
</TS>
