<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="settings.general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="settings.language.system">
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message id="settings.hideGuide">
        <source>Don't show guides</source>
        <translation>Don't show guides</translation>
    </message>
    <message id="settings.lunar">
        <source>Lunar dates on calendar</source>
        <translation>Lunar dates on calendar</translation>
    </message>
    <message id="settings.lunarSubtitle">
        <source>Show lunar dates in the schedule calendar</source>
        <translation>Show lunar dates in the schedule calendar</translation>
    </message>
    <message id="settings.security">
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message id="settings.biometric">
        <source>Biometric unlock</source>
        <translation>Biometric unlock</translation>
    </message>
    <message id="settings.biometricAvailable">
        <source>Unlock quickly with device biometrics</source>
        <translation>Unlock quickly with device biometrics</translation>
    </message>
    <message id="settings.biometricUnavailable">
        <source>This device doesn't support biometrics</source>
        <translation>This device doesn't support biometrics</translation>
    </message>
    <message id="settings.biometricReason">
        <source>Register biometrics</source>
        <translation>Register biometrics</translation>
    </message>
    <message id="settings.biometricFailed">
        <source>Couldn't register biometrics</source>
        <translation>Couldn't register biometrics</translation>
    </message>
    <message id="settings.biometricOffFailed">
        <source>Couldn't turn off biometric unlock: %1</source>
        <translation>Couldn't turn off biometric unlock: %1</translation>
    </message>
    <message id="settings.changePassword">
        <source>Change master password</source>
        <translation>Change master password</translation>
    </message>
    <message id="settings.wrongCurrentPassword">
        <source>Current password is incorrect</source>
        <translation>Current password is incorrect</translation>
    </message>
    <message id="settings.verifyFailed">
        <source>Couldn't check the password: %1</source>
        <translation>Couldn't check the password: %1</translation>
    </message>
    <message id="settings.changeFailed">
        <source>Change failed: %1</source>
        <translation>Change failed: %1</translation>
    </message>
    <message id="settings.passwordChanged">
        <source>Master password changed</source>
        <translation>Master password changed</translation>
    </message>
    <message id="settings.autoBackupPasswordNotStored">
        <source>The automatic backup could not store the new password (%1). Turn it off and on again to enter it.</source>
        <translation>The automatic backup could not store the new password (%1). Turn it off and on again to enter it.</translation>
    </message>
    <message id="settings.editHint">
        <source>Edit password hint</source>
        <translation>Edit password hint</translation>
    </message>
    <message id="settings.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="settings.hintReadFailed">
        <source>Couldn't read the password hint: %1</source>
        <translation>Couldn't read the password hint: %1</translation>
    </message>
    <message id="settings.hintSaveFailed">
        <source>Couldn't save the password hint: %1</source>
        <translation>Couldn't save the password hint: %1</translation>
    </message>
    <message id="settings.hintSaved">
        <source>Password hint saved</source>
        <translation>Password hint saved</translation>
    </message>
    <message id="settings.passwordRule">
        <source>Password rule</source>
        <translation>Password rule</translation>
    </message>
    <message id="settings.passwordRuleSubtitle">
        <source>Set your own rule to get password suggestions</source>
        <translation>Set your own rule to get password suggestions</translation>
    </message>
    <message id="settings.twoFactor">
        <source>Two-factor auth</source>
        <translation>Two-factor auth</translation>
    </message>
    <message id="settings.twoFactorSubtitle">
        <source>Required to view passwords in plain text</source>
        <translation>Required to view passwords in plain text</translation>
    </message>
    <message id="settings.autoLock">
        <source>Auto-lock</source>
        <translation>Auto-lock</translation>
    </message>
    <message id="settings.autoLock.off">
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message id="settings.autoLock.immediately">
        <source>Immediately</source>
        <translation>Immediately</translation>
    </message>
    <message id="settings.autoLock.after">
        <source>After %1 min</source>
        <translation>After %1 min</translation>
    </message>
    <message id="settings.lock">
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message id="settings.prefsFailed">
        <source>Couldn't save the setting: %1</source>
        <translation>Couldn't save the setting: %1</translation>
    </message>
    <message id="settings.backupRestore">
        <source>Backup &amp; restore</source>
        <translation>Backup &amp; restore</translation>
    </message>
    <message id="settings.exportBackup">
        <source>Export encrypted backup</source>
        <translation>Export encrypted backup</translation>
    </message>
    <message id="settings.exportBackupSubtitle">
        <source>Create a .quorin file to save to iCloud, Google Drive, etc.</source>
        <translation>Create a .quorin file to save to iCloud, Google Drive, etc.</translation>
    </message>
    <message id="settings.backupSaved">
        <source>Backup saved.</source>
        <translation>Backup saved.</translation>
    </message>
    <message id="settings.backupFailed">
        <source>Backup failed: %1</source>
        <translation>Backup failed: %1</translation>
    </message>
    <message id="settings.shareText">
        <source>Quorin encrypted backup</source>
        <translation>Quorin encrypted backup</translation>
    </message>
    <message id="settings.backupCopyShown">
        <source>%1. The backup was put in %2 instead, in the folder that opened. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1. The backup was put in %2 instead, in the folder that opened. Move it elsewhere before the app locks: locking deletes it.</translation>
    </message>
    <message id="settings.backupCopyKept">
        <source>%1. The backup was put in %2 instead. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1. The backup was put in %2 instead. Move it elsewhere before the app locks: locking deletes it.</translation>
    </message>
    <message id="settings.backupCopyOnly">
        <source>The save dialog couldn't be shown. The backup was put in %1. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>The save dialog couldn't be shown. The backup was put in %1. Move it elsewhere before the app locks: locking deletes it.</translation>
    </message>
    <message id="settings.backupInsideAppFolders">
        <source>Save the backup outside the app's own folders, which the erase deletes (%1)</source>
        <translation>Save the backup outside the app's own folders, which the erase deletes (%1)</translation>
    </message>
    <message id="settings.backupUnreadable">
        <source>The saved backup cannot be read back: %1</source>
        <translation>The saved backup cannot be read back: %1</translation>
    </message>
    <message id="settings.backupDiffers">
        <source>The saved backup differs from what was written</source>
        <translation>The saved backup differs from what was written</translation>
    </message>
    <message id="settings.backupMismatch">
        <source>The saved backup does not hold the current data</source>
        <translation>The saved backup does not hold the current data</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from backup</source>
        <translation>Restore from backup</translation>
    </message>
    <message id="settings.restoreSubtitle">
        <source>Load a .quorin file from another device (replaces current data)</source>
        <translation>Load a .quorin file from another device (replaces current data)</translation>
    </message>
    <message id="settings.restoreQuestion">
        <source>Restoring replaces all current data on this device with the backup. Continue?</source>
        <translation>Restoring replaces all current data on this device with the backup. Continue?</translation>
    </message>
    <message id="settings.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="settings.restoreComplete">
        <source>Restore complete</source>
        <translation>Restore complete</translation>
    </message>
    <message id="settings.exportAttachments">
        <source>Export all attachments</source>
        <translation>Export all attachments</translation>
    </message>
    <message id="settings.exportAttachmentsSubtitle">
        <source>Save every attachment to a folder as its original file</source>
        <translation>Save every attachment to a folder as its original file</translation>
    </message>
    <message id="settings.noAttachments">
        <source>No attachments to export</source>
        <translation>No attachments to export</translation>
    </message>
    <message id="settings.unencryptedTitle">
        <source>Saved unencrypted</source>
        <translation>Saved unencrypted</translation>
    </message>
    <message id="settings.unencryptedMessage">
        <source>Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done.</source>
        <translation>Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done.</translation>
    </message>
    <message id="settings.exportCount">
        <source>Export %1</source>
        <translation>Export %1</translation>
    </message>
    <message id="settings.folderUnavailable">
        <source>Can't access the folder</source>
        <translation>Can't access the folder</translation>
    </message>
    <message id="settings.exporting">
        <source>Exporting… %1/%2</source>
        <translation>Exporting… %1/%2</translation>
    </message>
    <message id="settings.exportedWithFailures">
        <source>%1 exported · %2 failed</source>
        <translation>%1 exported · %2 failed</translation>
    </message>
    <message id="settings.exported">
        <source>Exported %1 files</source>
        <translation>Exported %1 files</translation>
    </message>
    <message id="settings.exportFailed">
        <source>Export failed: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message id="settings.importCsv">
        <source>Bulk import notes (CSV)</source>
        <translation>Bulk import notes (CSV)</translation>
    </message>
    <message id="settings.importCsvSubtitle">
        <source>Add notes from a CSV file all at once</source>
        <translation>Add notes from a CSV file all at once</translation>
    </message>
    <message id="settings.importFailed">
        <source>Import failed: %1</source>
        <translation>Import failed: %1</translation>
    </message>
    <message id="settings.csvNoRows">
        <source>No valid rows to import</source>
        <translation>No valid rows to import</translation>
    </message>
    <message id="settings.csvErrors">
        <source>Errors</source>
        <translation>Errors</translation>
    </message>
    <message id="settings.csvPlaintextWarning">
        <source>The CSV may contain plaintext passwords. Securely delete the source file after import.</source>
        <translation>The CSV may contain plaintext passwords. Securely delete the source file after import.</translation>
    </message>
    <message id="settings.importCount">
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message id="settings.imported">
        <source>Imported %1 memo(s)</source>
        <translation>Imported %1 memo(s)</translation>
    </message>
    <message id="settings.fileType.backup">
        <source>Quorin backup (*.quorin)</source>
        <translation>Quorin backup (*.quorin)</translation>
    </message>
    <message id="settings.fileType.csv">
        <source>CSV file (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message id="settings.downloadSample">
        <source>Download sample</source>
        <translation>Download sample</translation>
    </message>
    <message id="settings.sampleSaved">
        <source>Sample saved (fill in from row 2)</source>
        <translation>Sample saved (fill in from row 2)</translation>
    </message>
    <message id="settings.sampleFailed">
        <source>Couldn't save the sample: %1</source>
        <translation>Couldn't save the sample: %1</translation>
    </message>
    <message id="settings.erase">
        <source>Reset / erase app</source>
        <translation>Reset / erase app</translation>
    </message>
    <message id="settings.eraseSubtitle">
        <source>Keep data &amp; erase, or erase everything</source>
        <translation>Keep data &amp; erase, or erase everything</translation>
    </message>
    <message id="settings.eraseQuestion">
        <source>How do you want to erase?</source>
        <translation>How do you want to erase?</translation>
    </message>
    <message id="settings.keepData">
        <source>Keep data &amp; erase</source>
        <translation>Keep data &amp; erase</translation>
    </message>
    <message id="settings.keepDataSubtitle">
        <source>Save a backup first; restore after reinstall with your master password</source>
        <translation>Save a backup first; restore after reinstall with your master password</translation>
    </message>
    <message id="settings.keepDataDone">
        <source>Backup saved. Resetting the app now.</source>
        <translation>Backup saved. Resetting the app now.</translation>
    </message>
    <message id="settings.wipe">
        <source>Erase everything</source>
        <translation>Erase everything</translation>
    </message>
    <message id="settings.wipeSubtitle">
        <source>Permanently delete all data and keys (cannot be undone)</source>
        <translation>Permanently delete all data and keys (cannot be undone)</translation>
    </message>
    <message id="settings.wipeQuestion">
        <source>Permanently erase ALL data? This cannot be undone.</source>
        <translation>Permanently erase ALL data? This cannot be undone.</translation>
    </message>
    <message id="settings.eraseFailed">
        <source>Erase failed: %1</source>
        <translation>Erase failed: %1</translation>
    </message>
</context>
</TS>
