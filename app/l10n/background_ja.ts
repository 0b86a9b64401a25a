<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="background.autoBackup.folderNotKept">
        <source>Couldn't keep the chosen folder: %1</source>
        <translation>選択したフォルダを保存できませんでした: %1</translation>
    </message>
    <message id="background.autoBackup.keychainFailed">
        <source>Failed: the keychain can't be used, so the backup password can't be read (%1)</source>
        <translation>失敗: キーチェーンを使用できないため、バックアップのパスワードを読み取れません (%1)</translation>
    </message>
    <message id="background.autoBackup.lastRunNotStored">
        <source>Backed up, but its time couldn't be saved (%1): the next start backs up again</source>
        <translation>バックアップしましたが、その日時を保存できませんでした (%1): 次回の起動時にもう一度バックアップします</translation>
    </message>
    <message id="background.autoBackup.failedBecause">
        <source>Failed: %1</source>
        <translation>失敗: %1</translation>
    </message>
    <message id="background.reminders.keychainFailed">
        <source>Reminders can't be kept for when Quorin is closed: the keychain can't be used (%1). They appear only while Quorin is open.</source>
        <translation>Quorin を閉じている間のリマインダーを保持できません: キーチェーンを使用できません (%1)。リマインダーは Quorin を開いている間だけ表示されます。</translation>
    </message>
    <message id="background.reminders.saveFailed">
        <source>Reminders can't be kept for when Quorin is closed (%1). They appear only while Quorin is open.</source>
        <translation>Quorin を閉じている間のリマインダーを保持できません (%1)。リマインダーは Quorin を開いている間だけ表示されます。</translation>
    </message>
    <message id="background.picture.unreadable">
        <source>Can't show this picture</source>
        <translation>この画像を表示できません</translation>
    </message>
</context>
</TS>
