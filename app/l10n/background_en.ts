<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="background.autoBackup.folderNotKept">
        <source>Couldn't keep the chosen folder: %1</source>
        <translation>Couldn't keep the chosen folder: %1</translation>
    </message>
    <message id="background.autoBackup.keychainFailed">
        <source>Failed: the keychain can't be used, so the backup password can't be read (%1)</source>
        <translation>Failed: the keychain can't be used, so the backup password can't be read (%1)</translation>
    </message>
    <message id="background.autoBackup.lastRunNotStored">
        <source>Backed up, but its time couldn't be saved (%1): the next start backs up again</source>
        <translation>Backed up, but its time couldn't be saved (%1): the next start backs up again</translation>
    </message>
    <message id="background.autoBackup.failedBecause">
        <source>Failed: %1</source>
        <translation>Failed: %1</translation>
    </message>
    <message id="background.reminders.keychainFailed">
        <source>Reminders can't be kept for when Quorin is closed: the keychain can't be used (%1). They appear only while Quorin is open.</source>
        <translation>Reminders can't be kept for when Quorin is closed: the keychain can't be used (%1). They appear only while Quorin is open.</translation>
    </message>
    <message id="background.reminders.saveFailed">
        <source>Reminders can't be kept for when Quorin is closed (%1). They appear only while Quorin is open.</source>
        <translation>Reminders can't be kept for when Quorin is closed (%1). They appear only while Quorin is open.</translation>
    </message>
    <message id="background.picture.unreadable">
        <source>Can't show this picture</source>
        <translation>Can't show this picture</translation>
    </message>
</context>
</TS>
