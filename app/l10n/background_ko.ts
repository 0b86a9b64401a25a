<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="background.autoBackup.folderNotKept">
        <source>Couldn't keep the chosen folder: %1</source>
        <translation>선택한 폴더를 저장하지 못했습니다: %1</translation>
    </message>
    <message id="background.autoBackup.keychainFailed">
        <source>Failed: the keychain can't be used, so the backup password can't be read (%1)</source>
        <translation>실패: 키체인을 사용할 수 없어 백업 비밀번호를 읽을 수 없습니다 (%1)</translation>
    </message>
    <message id="background.autoBackup.lastRunNotStored">
        <source>Backed up, but its time couldn't be saved (%1): the next start backs up again</source>
        <translation>백업했지만 백업 시각을 저장하지 못했습니다 (%1): 다음에 시작할 때 다시 백업합니다</translation>
    </message>
    <message id="background.autoBackup.failedBecause">
        <source>Failed: %1</source>
        <translation>실패: %1</translation>
    </message>
    <message id="background.reminders.keychainFailed">
        <source>Reminders can't be kept for when Quorin is closed: the keychain can't be used (%1). They appear only while Quorin is open.</source>
        <translation>Quorin이 닫혀 있을 때를 위한 알림을 보관할 수 없습니다: 키체인을 사용할 수 없습니다 (%1). 알림은 Quorin이 열려 있을 때만 표시됩니다.</translation>
    </message>
    <message id="background.reminders.saveFailed">
        <source>Reminders can't be kept for when Quorin is closed (%1). They appear only while Quorin is open.</source>
        <translation>Quorin이 닫혀 있을 때를 위한 알림을 보관할 수 없습니다 (%1). 알림은 Quorin이 열려 있을 때만 표시됩니다.</translation>
    </message>
    <message id="background.picture.unreadable">
        <source>Can't show this picture</source>
        <translation>이 사진을 표시할 수 없습니다</translation>
    </message>
</context>
</TS>
