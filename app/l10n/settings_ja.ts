<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.title">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="settings.general">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="settings.language.system">
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message id="settings.hideGuide">
        <source>Don't show guides</source>
        <translation>ガイドを表示しない</translation>
    </message>
    <message id="settings.lunar">
        <source>Lunar dates on calendar</source>
        <translation>カレンダーに旧暦を表示</translation>
    </message>
    <message id="settings.lunarSubtitle">
        <source>Show lunar dates in the schedule calendar</source>
        <translation>予定のカレンダーに旧暦の日付を表示します</translation>
    </message>
    <message id="settings.security">
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message id="settings.biometric">
        <source>Biometric unlock</source>
        <translation>生体認証でロック解除</translation>
    </message>
    <message id="settings.biometricAvailable">
        <source>Unlock quickly with device biometrics</source>
        <translation>端末の生体認証ですばやくロック解除</translation>
    </message>
    <message id="settings.biometricUnavailable">
        <source>This device doesn't support biometrics</source>
        <translation>この端末は生体認証に対応していません</translation>
    </message>
    <message id="settings.biometricReason">
        <source>Register biometrics</source>
        <translation>生体認証を登録</translation>
    </message>
    <message id="settings.biometricFailed">
        <source>Couldn't register biometrics</source>
        <translation>生体認証を登録できませんでした</translation>
    </message>
    <message id="settings.biometricOffFailed">
        <source>Couldn't turn off biometric unlock: %1</source>
        <translation>生体認証によるロック解除をオフにできませんでした: %1</translation>
    </message>
    <message id="settings.changePassword">
        <source>Change master password</source>
        <translation>マスターパスワードを変更</translation>
    </message>
    <message id="settings.wrongCurrentPassword">
        <source>Current password is incorrect</source>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message id="settings.verifyFailed">
        <source>Couldn't check the password: %1</source>
        <translation>パスワードを確認できませんでした: %1</translation>
    </message>
    <message id="settings.changeFailed">
        <source>Change failed: %1</source>
        <translation>変更に失敗しました: %1</translation>
    </message>
    <message id="settings.passwordChanged">
        <source>Master password changed</source>
        <translation>マスターパスワードを変更しました</translation>
    </message>
    <message id="settings.autoBackupPasswordNotStored">
        <source>The automatic backup could not store the new password (%1). Turn it off and on again to enter it.</source>
        <translation>自動バックアップが新しいパスワードを保存できませんでした(%1)。自動バックアップをオフにしてからオンにし、もう一度入力してください。</translation>
    </message>
    <message id="settings.editHint">
        <source>Edit password hint</source>
        <translation>パスワードのヒントを編集</translation>
    </message>
    <message id="settings.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="settings.hintReadFailed">
        <source>Couldn't read the password hint: %1</source>
        <translation>パスワードのヒントを読み込めませんでした: %1</translation>
    </message>
    <message id="settings.hintSaveFailed">
        <source>Couldn't save the password hint: %1</source>
        <translation>パスワードのヒントを保存できませんでした: %1</translation>
    </message>
    <message id="settings.hintSaved">
        <source>Password hint saved</source>
        <translation>パスワードのヒントを保存しました</translation>
    </message>
    <message id="settings.passwordRule">
        <source>Password rule</source>
        <translation>パスワードのルール</translation>
    </message>
    <message id="settings.passwordRuleSubtitle">
        <source>Set your own rule to get password suggestions</source>
        <translation>自分のルールを設定してパスワードの提案を受け取ります</translation>
    </message>
    <message id="settings.twoFactor">
        <source>Two-factor auth</source>
        <translation>2段階認証</translation>
    </message>
    <message id="settings.twoFactorSubtitle">
        <source>Required to view passwords in plain text</source>
        <translation>パスワードを平文で表示するときに必要です</translation>
    </message>
    <message id="settings.autoLock">
        <source>Auto-lock</source>
        <translation>自動ロック</translation>
    </message>
    <message id="settings.autoLock.off">
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message id="settings.autoLock.immediately">
        <source>Immediately</source>
        <translation>すぐに</translation>
    </message>
    <message id="settings.autoLock.after">
        <source>After %1 min</source>
        <translation>%1分後</translation>
    </message>
    <message id="settings.lock">
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message id="settings.prefsFailed">
        <source>Couldn't save the setting: %1</source>
        <translation>設定を保存できませんでした: %1</translation>
    </message>
    <message id="settings.backupRestore">
        <source>Backup &amp; restore</source>
        <translation>バックアップと復元</translation>
    </message>
    <message id="settings.exportBackup">
        <source>Export encrypted backup</source>
        <translation>暗号化バックアップを書き出す</translation>
    </message>
    <message id="settings.exportBackupSubtitle">
        <source>Create a .quorin file to save to iCloud, Google Drive, etc.</source>
        <translation>iCloud や Google ドライブなどに保存する .quorin ファイルを作成します</translation>
    </message>
    <message id="settings.backupSaved">
        <source>Backup saved.</source>
        <translation>バックアップを保存しました。</translation>
    </message>
    <message id="settings.backupFailed">
        <source>Backup failed: %1</source>
        <translation>バックアップに失敗しました: %1</translation>
    </message>
    <message id="settings.shareText">
        <source>Quorin encrypted backup</source>
        <translation>クオリン 暗号化バックアップ</translation>
    </message>
    <message id="settings.backupCopyShown">
        <source>%1. The backup was put in %2 instead, in the folder that opened. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1。代わりにバックアップを %2 に置き、そのフォルダーを開きました。アプリがロックされる前に別の場所へ移動してください。ロックすると削除されます。</translation>
    </message>
    <message id="settings.backupCopyKept">
        <source>%1. The backup was put in %2 instead. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1。代わりにバックアップを %2 に置きました。アプリがロックされる前に別の場所へ移動してください。ロックすると削除されます。</translation>
    </message>
    <message id="settings.backupCopyOnly">
        <source>The save dialog couldn't be shown. The backup was put in %1. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>保存ダイアログを表示できませんでした。バックアップを %1 に置きました。アプリがロックされる前に別の場所へ移動してください。ロックすると削除されます。</translation>
    </message>
    <message id="settings.backupInsideAppFolders">
        <source>Save the backup outside the app's own folders, which the erase deletes (%1)</source>
        <translation>消去で削除されるアプリのフォルダーの外にバックアップを保存してください(%1)</translation>
    </message>
    <message id="settings.backupUnreadable">
        <source>The saved backup cannot be read back: %1</source>
        <translation>保存したバックアップを読み戻せません: %1</translation>
    </message>
    <message id="settings.backupDiffers">
        <source>The saved backup differs from what was written</source>
        <translation>保存したバックアップが書き込んだ内容と異なります</translation>
    </message>
    <message id="settings.backupMismatch">
        <source>The saved backup does not hold the current data</source>
        <translation>保存したバックアップに現在のデータが含まれていません</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message id="settings.restoreSubtitle">
        <source>Load a .quorin file from another device (replaces current data)</source>
        <translation>別の端末の .quorin ファイルを読み込みます(現在のデータを置き換えます)</translation>
    </message>
    <message id="settings.restoreQuestion">
        <source>Restoring replaces all current data on this device with the backup. Continue?</source>
        <translation>復元すると、この端末の現在のデータはすべてバックアップで置き換えられます。続けますか?</translation>
    </message>
    <message id="settings.continue">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="settings.restoreComplete">
        <source>Restore complete</source>
        <translation>復元が完了しました</translation>
    </message>
    <message id="settings.exportAttachments">
        <source>Export all attachments</source>
        <translation>すべての添付ファイルを書き出す</translation>
    </message>
    <message id="settings.exportAttachmentsSubtitle">
        <source>Save every attachment to a folder as its original file</source>
        <translation>すべての添付ファイルを元のファイルとしてフォルダーに保存します</translation>
    </message>
    <message id="settings.noAttachments">
        <source>No attachments to export</source>
        <translation>書き出す添付ファイルがありません</translation>
    </message>
    <message id="settings.unencryptedTitle">
        <source>Saved unencrypted</source>
        <translation>暗号化されずに保存されます</translation>
    </message>
    <message id="settings.unencryptedMessage">
        <source>Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done.</source>
        <translation>書き出したファイルは暗号化されていない元のファイルです。他人が触れられない場所に保存し、用が済んだら削除してください。</translation>
    </message>
    <message id="settings.exportCount">
        <source>Export %1</source>
        <translation>%1 件を書き出す</translation>
    </message>
    <message id="settings.folderUnavailable">
        <source>Can't access the folder</source>
        <translation>フォルダーにアクセスできません</translation>
    </message>
    <message id="settings.exporting">
        <source>Exporting… %1/%2</source>
        <translation>書き出し中… %1/%2</translation>
    </message>
    <message id="settings.exportedWithFailures">
        <source>%1 exported · %2 failed</source>
        <translation>%1 件書き出し · %2 件失敗</translation>
    </message>
    <message id="settings.exported">
        <source>Exported %1 files</source>
        <translation>%1 個のファイルを書き出しました</translation>
    </message>
    <message id="settings.exportFailed">
        <source>Export failed: %1</source>
        <translation>書き出しに失敗しました: %1</translation>
    </message>
    <message id="settings.importCsv">
        <source>Bulk import notes (CSV)</source>
        <translation>メモを一括インポート(CSV)</translation>
    </message>
    <message id="settings.importCsvSubtitle">
        <source>Add notes from a CSV file all at once</source>
        <translation>CSV ファイルからメモをまとめて追加します</translation>
    </message>
    <message id="settings.importFailed">
        <source>Import failed: %1</source>
        <translation>インポートに失敗しました: %1</translation>
    </message>
    <message id="settings.csvNoRows">
        <source>No valid rows to import</source>
        <translation>インポートできる有効な行がありません</translation>
    </message>
    <message id="settings.csvErrors">
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message id="settings.csvPlaintextWarning">
        <source>The CSV may contain plaintext passwords. Securely delete the source file after import.</source>
        <translation>CSV には平文のパスワードが含まれている可能性があります。インポート後に元のファイルを安全に削除してください。</translation>
    </message>
    <message id="settings.importCount">
        <source>Import %1</source>
        <translation>%1 件をインポート</translation>
    </message>
    <message id="settings.imported">
        <source>Imported %1 memo(s)</source>
        <translation>メモを %1 件インポートしました</translation>
    </message>
    <message id="settings.fileType.backup">
        <source>Quorin backup (*.quorin)</source>
        <translation>クオリン バックアップ (*.quorin)</translation>
    </message>
    <message id="settings.fileType.csv">
        <source>CSV file (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
    <message id="settings.downloadSample">
        <source>Download sample</source>
        <translation>サンプルをダウンロード</translation>
    </message>
    <message id="settings.sampleSaved">
        <source>Sample saved (fill in from row 2)</source>
        <translation>サンプルを保存しました(2 行目から記入してください)</translation>
    </message>
    <message id="settings.sampleFailed">
        <source>Couldn't save the sample: %1</source>
        <translation>サンプルを保存できませんでした: %1</translation>
    </message>
    <message id="settings.erase">
        <source>Reset / erase app</source>
        <translation>アプリのリセット / 消去</translation>
    </message>
    <message id="settings.eraseSubtitle">
        <source>Keep data &amp; erase, or erase everything</source>
        <translation>データを残して消去、またはすべて消去します</translation>
    </message>
    <message id="settings.eraseQuestion">
        <source>How do you want to erase?</source>
        <translation>どのように消去しますか?</translation>
    </message>
    <message id="settings.keepData">
        <source>Keep data &amp; erase</source>
        <translation>データを残して消去</translation>
    </message>
    <message id="settings.keepDataSubtitle">
        <source>Save a backup first; restore after reinstall with your master password</source>
        <translation>先にバックアップを保存し、再インストール後にマスターパスワードで復元します</translation>
    </message>
    <message id="settings.keepDataDone">
        <source>Backup saved. Resetting the app now.</source>
        <translation>バックアップを保存しました。アプリをリセットします。</translation>
    </message>
    <message id="settings.wipe">
        <source>Erase everything</source>
        <translation>すべて消去</translation>
    </message>
    <message id="settings.wipeSubtitle">
        <source>Permanently delete all data and keys (cannot be undone)</source>
        <translation>すべてのデータと鍵を完全に削除します(元に戻せません)</translation>
    </message>
    <message id="settings.wipeQuestion">
        <source>Permanently erase ALL data? This cannot be undone.</source>
        <translation>すべてのデータを完全に消去しますか?元に戻せません。</translation>
    </message>
    <message id="settings.eraseFailed">
        <source>Erase failed: %1</source>
        <translation>消去に失敗しました: %1</translation>
    </message>
</context>
</TS>
