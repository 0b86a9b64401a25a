<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Quorin</source>
        <translation>Quorin</translation>
    </message>
    <message id="splash.brandLabel">
        <source>QUORIN</source>
        <translation>QUORIN</translation>
    </message>
    <message id="splash.tagline">
        <source>That thing you forget — all in one place.</source>
        <translation>That thing you forget — all in one place.</translation>
    </message>
    <message id="splash.privacy">
        <source>Your data stays only on this device.</source>
        <translation>Your data stays only on this device.</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="common.new">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="common.googleDrive">
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message id="common.language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="common.showPassword">
        <source>Show password</source>
        <translation>Show password</translation>
    </message>
    <message id="common.hidePassword">
        <source>Hide password</source>
        <translation>Hide password</translation>
    </message>
    <message id="common.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="common.confirmPassword">
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message id="common.passwordsMismatch">
        <source>The passwords don't match.</source>
        <translation>The passwords don't match.</translation>
    </message>
    <message id="unlock.subtitleSetup">
        <source>First time here? Set the password you'll use and a password hint.</source>
        <translation>First time here? Set the password you'll use and a password hint.</translation>
    </message>
    <message id="unlock.subtitleUnlock">
        <source>Unlock with your master password.</source>
        <translation>Unlock with your master password.</translation>
    </message>
    <message id="unlock.masterPassword">
        <source>Master password</source>
        <translation>Master password</translation>
    </message>
    <message id="unlock.latinNote">
        <source>Passwords use Latin characters. Check your keyboard input language.</source>
        <translation>Passwords use Latin characters. Check your keyboard input language.</translation>
    </message>
    <message id="rules.minLength">
        <source>At least 8 characters</source>
        <translation>At least 8 characters</translation>
    </message>
    <message id="rules.mixedCase">
        <source>Upper and lower case letters</source>
        <translation>Upper and lower case letters</translation>
    </message>
    <message id="rules.digit">
        <source>Includes a number</source>
        <translation>Includes a number</translation>
    </message>
    <message id="rules.symbol">
        <source>Includes a symbol !@#$%^&amp;*()</source>
        <translation>Includes a symbol !@#$%^&amp;*()</translation>
    </message>
    <message id="rules.hintLength">
        <source>Korean 4+ chars or English 6+ chars</source>
        <translation>Korean 4+ chars or English 6+ chars</translation>
    </message>
    <message id="rules.hintChars">
        <source>No digits or symbols</source>
        <translation>No digits or symbols</translation>
    </message>
    <message id="setup.passwordHint">
        <source>Password hint</source>
        <translation>Password hint</translation>
    </message>
    <message id="setup.hintExample">
        <source>e.g., wheremyhometownissuyuri</source>
        <translation>e.g., wheremyhometownissuyuri</translation>
    </message>
    <message id="setup.getStarted">
        <source>Get started</source>
        <translation>Get started</translation>
    </message>
    <message id="setup.restore">
        <source>Restore from backup</source>
        <translation>Restore from backup</translation>
    </message>
    <message id="setup.warning">
        <source>⚠️ The master password can't be recovered. If you forget it, only the hint is available.</source>
        <translation>⚠️ The master password can't be recovered. If you forget it, only the hint is available.</translation>
    </message>
    <message id="unlock.incorrect">
        <source>Incorrect password.</source>
        <translation>Incorrect password.</translation>
    </message>
    <message id="unlock.unlock">
        <source>Unlock</source>
        <translation>Unlock</translation>
    </message>
    <message id="unlock.retryIn">
        <source>Retry in %1s</source>
        <translation>Retry in %1s</translation>
    </message>
    <message id="unlock.biometric">
        <source>Unlock with biometrics</source>
        <translation>Unlock with biometrics</translation>
    </message>
    <message id="unlock.biometricReason">
        <source>Unlock Quorin</source>
        <translation>Unlock Quorin</translation>
    </message>
    <message id="unlock.showHint">
        <source>Show hint</source>
        <translation>Show hint</translation>
    </message>
    <message id="unlock.noHint">
        <source>No hint saved.</source>
        <translation>No hint saved.</translation>
    </message>
    <message id="unlock.stillCantRemember">
        <source>Still can't remember?</source>
        <translation>Still can't remember?</translation>
    </message>
    <message id="unlock.resetLink">
        <source>Reset app and start over</source>
        <translation>Reset app and start over</translation>
    </message>
    <message id="reset.title">
        <source>Reset the app?</source>
        <translation>Reset the app?</translation>
    </message>
    <message id="reset.warning">
        <source>All notes, files, rules and settings are permanently deleted and cannot be recovered.</source>
        <translation>All notes, files, rules and settings are permanently deleted and cannot be recovered.</translation>
    </message>
    <message id="reset.cloudNote">
        <source>If cloud auto-backup is on, the encrypted backup in the cloud will remain.</source>
        <translation>If cloud auto-backup is on, the encrypted backup in the cloud will remain.</translation>
    </message>
    <message id="reset.instruction">
        <source>To continue, type "%1" below.</source>
        <translation>To continue, type "%1" below.</translation>
    </message>
    <message id="reset.word">
        <source>DELETE</source>
        <translation>DELETE</translation>
    </message>
    <message id="reset.confirm">
        <source>Permanently delete</source>
        <translation>Permanently delete</translation>
    </message>
    <message id="reset.done">
        <source>Reset complete. Start fresh.</source>
        <translation>Reset complete. Start fresh.</translation>
    </message>
    <message id="restore.wrongPassword">
        <source>Wrong backup password</source>
        <translation>Wrong backup password</translation>
    </message>
    <message id="restore.unreadable">
        <source>Couldn't read the file</source>
        <translation>Couldn't read the file</translation>
    </message>
    <message id="restore.failed">
        <source>Restore failed: %1</source>
        <translation>Restore failed: %1</translation>
    </message>
    <message id="home.tab.notes">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="home.tab.schedule">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="home.tab.archive">
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message id="home.tab.settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="home.guide.notes">
        <source>Stores your site IDs, sign-up methods (Gmail, Facebook, Apple, Naver, Kakao, etc.), and password hints.</source>
        <translation>Stores your site IDs, sign-up methods (Gmail, Facebook, Apple, Naver, Kakao, etc.), and password hints.</translation>
    </message>
    <message id="home.guide.schedule">
        <source>Saves birthdays, anniversaries, and due dates.</source>
        <translation>Saves birthdays, anniversaries, and due dates.</translation>
    </message>
    <message id="home.guide.archive">
        <source>Keeps sign-up confirmation screenshots, application documents, and more.</source>
        <translation>Keeps sign-up confirmation screenshots, application documents, and more.</translation>
    </message>
    <message id="home.localVault">
        <source>Local vault</source>
        <translation>Local vault</translation>
    </message>
    <message id="home.lock">
        <source>Lock</source>
        <translation>Lock</translation>
    </message>
    <message id="language.systemDefault">
        <source>System default</source>
        <translation>System default</translation>
    </message>
    <message id="passphrase.minLength" numerus="yes">
        <source>Enter at least %n characters</source>
        <translation>
            <numerusform>Enter at least %n character</numerusform>
            <numerusform>Enter at least %n characters</numerusform>
        </translation>
    </message>
    <message id="passphrase.enterMasterTitle">
        <source>Enter master password</source>
        <translation>Enter master password</translation>
    </message>
    <message id="passphrase.firstRunRestoreMessage">
        <source>Enter the master password of the retained backup.</source>
        <translation>Enter the master password of the retained backup.</translation>
    </message>
    <message id="passphrase.currentMasterTitle">
        <source>Current master password</source>
        <translation>Current master password</translation>
    </message>
    <message id="passphrase.currentMasterMessage">
        <source>Enter your current password to change it.</source>
        <translation>Enter your current password to change it.</translation>
    </message>
    <message id="passphrase.newMasterTitle">
        <source>New master password</source>
        <translation>New master password</translation>
    </message>
    <message id="passphrase.newMasterMessage">
        <source>Enter a new password (8+ characters).</source>
        <translation>Enter a new password (8+ characters).</translation>
    </message>
    <message id="passphrase.setBackupTitle">
        <source>Set backup password</source>
        <translation>Set backup password</translation>
    </message>
    <message id="passphrase.setBackupMessage">
        <source>This password encrypts the backup file. You'll need it to restore, so keep it safe. (It can differ from your master password.)</source>
        <translation>This password encrypts the backup file. You'll need it to restore, so keep it safe. (It can differ from your master password.)</translation>
    </message>
    <message id="passphrase.restoreAuthTitle">
        <source>Restore authentication</source>
        <translation>Restore authentication</translation>
    </message>
    <message id="passphrase.restoreAuthMessage">
        <source>Enter the backup password you used when creating the backup.</source>
        <translation>Enter the backup password you used when creating the backup.</translation>
    </message>
    <message id="passphrase.exportAttachmentsMessage">
        <source>Attachments will be decrypted and exported. Enter your master password.</source>
        <translation>Attachments will be decrypted and exported. Enter your master password.</translation>
    </message>
    <message id="passphrase.keepDataMessage">
        <source>The retained backup is encrypted with your master password.</source>
        <translation>The retained backup is encrypted with your master password.</translation>
    </message>
    <message id="passphrase.autoBackupMessage">
        <source>Auto backups are encrypted with your master password. Enter it to confirm.</source>
        <translation>Auto backups are encrypted with your master password. Enter it to confirm.</translation>
    </message>
    <message id="hintError.empty">
        <source>Please enter a password hint.</source>
        <translation>Please enter a password hint.</translation>
    </message>
    <message id="hintError.invalidChars">
        <source>The hint can't contain digits or symbols (letters only).</source>
        <translation>The hint can't contain digits or symbols (letters only).</translation>
    </message>
    <message id="hintError.tooShortKo">
        <source>Please make the hint at least 4 characters.</source>
        <translation>Please make the hint at least 4 characters.</translation>
    </message>
    <message id="hintError.tooShortEn">
        <source>Please make the hint at least 6 characters.</source>
        <translation>Please make the hint at least 6 characters.</translation>
    </message>
    <message id="fileError.badFormatPhoto">
        <source>Images must be jpg or png</source>
        <translation>Images must be jpg or png</translation>
    </message>
    <message id="fileError.badFormat">
        <source>Unsupported format (pdf, jpg, png, zip, rar only)</source>
        <translation>Unsupported format (pdf, jpg, png, zip, rar only)</translation>
    </message>
    <message id="fileError.tooLarge">
        <source>Exceeds the %1MB limit</source>
        <translation>Exceeds the %1MB limit</translation>
    </message>
    <message id="eventKind.birthday">
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message id="eventKind.anniversary">
        <source>Anniversary</source>
        <translation>Anniversary</translation>
    </message>
    <message id="eventKind.expiry">
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message id="field.title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="field.site">
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message id="field.userId">
        <source>Login ID</source>
        <translation>Login ID</translation>
    </message>
    <message id="field.password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="field.note">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="field.attachments">
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message id="field.images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="field.date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="field.category">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <!-- the application's start-up, unlock and home screens -->
    <message id="setup.failed">
        <source>Setup failed: %1</source>
        <translation>Setup failed: %1</translation>
    </message>
    <message id="unlock.failed">
        <source>Unlock failed: %1</source>
        <translation>Unlock failed: %1</translation>
    </message>
    <message id="licenses.title">
        <source>Open-source licenses</source>
        <translation>Open-source licenses</translation>
    </message>
    <message id="licenses.version">
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message id="dialogs.date.title">
        <source>Select date</source>
        <translation>Select date</translation>
    </message>
    <message id="dialogs.date.previousMonth">
        <source>Previous month</source>
        <translation>Previous month</translation>
    </message>
    <message id="dialogs.date.nextMonth">
        <source>Next month</source>
        <translation>Next month</translation>
    </message>
    <message id="dialogs.date.month">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="dialogs.date.year">
        <source>Year</source>
        <translation>Year</translation>
    </message>
    <message id="dialogs.file.supported">
        <source>Supported files: %1</source>
        <translation>Supported files: %1</translation>
    </message>
    <message id="dialogs.folder.title">
        <source>Choose a folder</source>
        <translation>Choose a folder</translation>
    </message>
    <message id="dialogs.save.cannotWrite">
        <source>Can't save to %1. Choose another folder.</source>
        <translation>Can't save to %1. Choose another folder.</translation>
    </message>
    <message id="dialogs.photo.gallery">
        <source>Choose from gallery</source>
        <translation>Choose from gallery</translation>
    </message>
    <message id="dialogs.photo.camera">
        <source>Take a photo</source>
        <translation>Take a photo</translation>
    </message>
    <message id="dialogs.unavailable">
        <source>This dialog could not be opened.</source>
        <translation>This dialog could not be opened.</translation>
    </message>
    <message id="failure.os.diskFull">
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message id="failure.os.permission">
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message id="failure.os.readOnly">
        <source>the disk is read-only</source>
        <translation>the disk is read-only</translation>
    </message>
    <message id="failure.os.missing">
        <source>it does not exist</source>
        <translation>it does not exist</translation>
    </message>
    <message id="failure.os.io">
        <source>the disk reported an error</source>
        <translation>the disk reported an error</translation>
    </message>
    <message id="failure.file">
        <source>A file operation failed: %1</source>
        <translation>A file operation failed: %1</translation>
    </message>
    <message id="failure.fileRead">
        <source>Couldn't read %1: %2</source>
        <translation>Couldn't read %1: %2</translation>
    </message>
    <message id="failure.fileWrite">
        <source>Couldn't write %1: %2</source>
        <translation>Couldn't write %1: %2</translation>
    </message>
    <message id="failure.csv.tooLarge">
        <source>The file is larger than %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message id="failure.csv.tooManyRows">
        <source>The file has more than %1 rows.</source>
        <translation>The file has more than %1 rows.</translation>
    </message>
    <message id="failure.csv.cellTooLong">
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>Row %1 has a cell longer than %2 characters.</translation>
    </message>
    <message id="failure.csv.unterminatedQuote">
        <source>Line %1: a quoted cell is never closed.</source>
        <translation>Line %1: a quoted cell is never closed.</translation>
    </message>
    <message id="failure.csv.badUtf8">
        <source>Line %1: the text is not valid UTF-8.</source>
        <translation>Line %1: the text is not valid UTF-8.</translation>
    </message>
    <message id="failure.notBackup">
        <source>This is not a Quorin backup file.</source>
        <translation>This is not a Quorin backup file.</translation>
    </message>
    <message id="failure.backupUnreadable">
        <source>The file can't be read as a backup.</source>
        <translation>The file can't be read as a backup.</translation>
    </message>
    <message id="failure.decryption">
        <source>Wrong password or damaged data.</source>
        <translation>Wrong password or damaged data.</translation>
    </message>
    <message id="failure.keychain">
        <source>The system keychain is not available: %1</source>
        <translation>The system keychain is not available: %1</translation>
    </message>
    <message id="failure.preferencesRead">
        <source>The app's settings couldn't be read from %1.</source>
        <translation>The app's settings couldn't be read from %1.</translation>
    </message>
    <message id="failure.preferencesSave">
        <source>The app's settings couldn't be saved to %1.</source>
        <translation>The app's settings couldn't be saved to %1.</translation>
    </message>
    <message id="failure.memory">
        <source>Not enough memory.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message id="failure.unknown">
        <source>Something went wrong.</source>
        <translation>Something went wrong.</translation>
    </message>
    <message id="settings.csvUnreadableBecause">
        <source>Could not read the CSV file: %1</source>
        <translation>Could not read the CSV file: %1</translation>
    </message>
    <message id="settings.restoreCancelled">
        <source>Restore cancelled</source>
        <translation>Restore cancelled</translation>
    </message>
    <message id="settings.restoring">
        <source>Opening the backup…</source>
        <translation>Opening the backup…</translation>
    </message>
    <message id="settings.csvCountsLine">
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message id="attachments.noOpener">
        <source>No application on this computer opens %1 files. Export the file to open it elsewhere.</source>
        <translation>No application on this computer opens %1 files. Export the file to open it elsewhere.</translation>
    </message>
    <message id="settings.csvRowCount" numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message id="settings.csvValidCount" numerus="yes">
        <source>%n valid</source>
        <translation>
            <numerusform>%n valid</numerusform>
            <numerusform>%n valid</numerusform>
        </translation>
    </message>
    <message id="settings.csvErrorCount" numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n error</numerusform>
            <numerusform>%n errors</numerusform>
        </translation>
    </message>
</context>
</TS>
