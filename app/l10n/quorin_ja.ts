<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Quorin</source>
        <translation>クオリン</translation>
    </message>
    <message id="splash.brandLabel">
        <source>QUORIN</source>
        <translation>QUORIN</translation>
    </message>
    <message id="splash.tagline">
        <source>That thing you forget — all in one place.</source>
        <translation>忘れがちなあれこれを、ひとつの場所に。</translation>
    </message>
    <message id="splash.privacy">
        <source>Your data stays only on this device.</source>
        <translation>データはこのデバイスにのみ保存されます。</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="common.new">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="common.googleDrive">
        <source>Google Drive</source>
        <translation>Google ドライブ</translation>
    </message>
    <message id="common.language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="common.showPassword">
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message id="common.hidePassword">
        <source>Hide password</source>
        <translation>パスワードを隠す</translation>
    </message>
    <message id="common.password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="common.confirmPassword">
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message id="common.passwordsMismatch">
        <source>The passwords don't match.</source>
        <translation>パスワードが一致しません。</translation>
    </message>
    <message id="unlock.subtitleSetup">
        <source>First time here? Set the password you'll use and a password hint.</source>
        <translation>はじめてですか？使用するパスワードとパスワードのヒントを設定してください。</translation>
    </message>
    <message id="unlock.subtitleUnlock">
        <source>Unlock with your master password.</source>
        <translation>マスターパスワードでロックを解除してください。</translation>
    </message>
    <message id="unlock.masterPassword">
        <source>Master password</source>
        <translation>マスターパスワード</translation>
    </message>
    <message id="unlock.latinNote">
        <source>Passwords use Latin characters. Check your keyboard input language.</source>
        <translation>パスワードには半角英数字を使います。キーボードの入力言語を確認してください。</translation>
    </message>
    <message id="rules.minLength">
        <source>At least 8 characters</source>
        <translation>8文字以上</translation>
    </message>
    <message id="rules.mixedCase">
        <source>Upper and lower case letters</source>
        <translation>英大文字と小文字</translation>
    </message>
    <message id="rules.digit">
        <source>Includes a number</source>
        <translation>数字を含む</translation>
    </message>
    <message id="rules.symbol">
        <source>Includes a symbol !@#$%^&amp;*()</source>
        <translation>記号を含む !@#$%^&amp;*()</translation>
    </message>
    <message id="rules.hintLength">
        <source>Korean 4+ chars or English 6+ chars</source>
        <translation>韓国語4文字以上または英語6文字以上</translation>
    </message>
    <message id="rules.hintChars">
        <source>No digits or symbols</source>
        <translation>数字・記号なし</translation>
    </message>
    <message id="setup.passwordHint">
        <source>Password hint</source>
        <translation>パスワードのヒント</translation>
    </message>
    <message id="setup.hintExample">
        <source>e.g., wheremyhometownissuyuri</source>
        <translation>例: wheremyhometownissuyuri</translation>
    </message>
    <message id="setup.getStarted">
        <source>Get started</source>
        <translation>はじめる</translation>
    </message>
    <message id="setup.restore">
        <source>Restore from backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message id="setup.warning">
        <source>⚠️ The master password can't be recovered. If you forget it, only the hint is available.</source>
        <translation>⚠️ マスターパスワードは復元できません。忘れた場合はヒントしか確認できません。</translation>
    </message>
    <message id="unlock.incorrect">
        <source>Incorrect password.</source>
        <translation>パスワードが正しくありません。</translation>
    </message>
    <message id="unlock.unlock">
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message id="unlock.retryIn">
        <source>Retry in %1s</source>
        <translation>%1秒後に再試行</translation>
    </message>
    <message id="unlock.biometric">
        <source>Unlock with biometrics</source>
        <translation>生体認証でロック解除</translation>
    </message>
    <message id="unlock.biometricReason">
        <source>Unlock Quorin</source>
        <translation>クオリンのロックを解除</translation>
    </message>
    <message id="unlock.showHint">
        <source>Show hint</source>
        <translation>ヒントを表示</translation>
    </message>
    <message id="unlock.noHint">
        <source>No hint saved.</source>
        <translation>保存されたヒントはありません。</translation>
    </message>
    <message id="unlock.stillCantRemember">
        <source>Still can't remember?</source>
        <translation>それでも思い出せませんか？</translation>
    </message>
    <message id="unlock.resetLink">
        <source>Reset app and start over</source>
        <translation>アプリを初期化してやり直す</translation>
    </message>
    <message id="reset.title">
        <source>Reset the app?</source>
        <translation>アプリを初期化しますか？</translation>
    </message>
    <message id="reset.warning">
        <source>All notes, files, rules and settings are permanently deleted and cannot be recovered.</source>
        <translation>すべてのメモ、ファイル、ルール、設定が完全に削除され、復元できません。</translation>
    </message>
    <message id="reset.cloudNote">
        <source>If cloud auto-backup is on, the encrypted backup in the cloud will remain.</source>
        <translation>クラウド自動バックアップがオンの場合、クラウド上の暗号化されたバックアップは残ります。</translation>
    </message>
    <message id="reset.instruction">
        <source>To continue, type "%1" below.</source>
        <translation>続行するには、下に "%1" と入力してください。</translation>
    </message>
    <message id="reset.word">
        <source>DELETE</source>
        <translation>初期化</translation>
    </message>
    <message id="reset.confirm">
        <source>Permanently delete</source>
        <translation>完全に削除</translation>
    </message>
    <message id="reset.done">
        <source>Reset complete. Start fresh.</source>
        <translation>初期化が完了しました。新しく始めましょう。</translation>
    </message>
    <message id="restore.wrongPassword">
        <source>Wrong backup password</source>
        <translation>バックアップのパスワードが違います</translation>
    </message>
    <message id="restore.unreadable">
        <source>Couldn't read the file</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message id="restore.failed">
        <source>Restore failed: %1</source>
        <translation>復元に失敗しました: %1</translation>
    </message>
    <message id="home.tab.notes">
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message id="home.tab.schedule">
        <source>Schedule</source>
        <translation>予定</translation>
    </message>
    <message id="home.tab.archive">
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="home.tab.settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="home.guide.notes">
        <source>Stores your site IDs, sign-up methods (Gmail, Facebook, Apple, Naver, Kakao, etc.), and password hints.</source>
        <translation>サイトのID、登録方法（Gmail、Facebook、Apple、Naver、Kakao など）、パスワードのヒントを保存します。</translation>
    </message>
    <message id="home.guide.schedule">
        <source>Saves birthdays, anniversaries, and due dates.</source>
        <translation>誕生日、記念日、期限日を保存します。</translation>
    </message>
    <message id="home.guide.archive">
        <source>Keeps sign-up confirmation screenshots, application documents, and more.</source>
        <translation>登録完了画面のスクリーンショットや申請書類などを保管します。</translation>
    </message>
    <message id="home.localVault">
        <source>Local vault</source>
        <translation>ローカル保管庫</translation>
    </message>
    <message id="home.lock">
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message id="language.systemDefault">
        <source>System default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message id="passphrase.minLength" numerus="yes">
        <source>Enter at least %n characters</source>
        <translation>
            <numerusform>%n文字以上入力してください</numerusform>
        </translation>
    </message>
    <message id="passphrase.enterMasterTitle">
        <source>Enter master password</source>
        <translation>マスターパスワードを入力</translation>
    </message>
    <message id="passphrase.firstRunRestoreMessage">
        <source>Enter the master password of the retained backup.</source>
        <translation>保管しているバックアップのマスターパスワードを入力してください。</translation>
    </message>
    <message id="passphrase.currentMasterTitle">
        <source>Current master password</source>
        <translation>現在のマスターパスワード</translation>
    </message>
    <message id="passphrase.currentMasterMessage">
        <source>Enter your current password to change it.</source>
        <translation>変更するには現在のパスワードを入力してください。</translation>
    </message>
    <message id="passphrase.newMasterTitle">
        <source>New master password</source>
        <translation>新しいマスターパスワード</translation>
    </message>
    <message id="passphrase.newMasterMessage">
        <source>Enter a new password (8+ characters).</source>
        <translation>新しいパスワードを入力してください（8文字以上）。</translation>
    </message>
    <message id="passphrase.setBackupTitle">
        <source>Set backup password</source>
        <translation>バックアップパスワードを設定</translation>
    </message>
    <message id="passphrase.setBackupMessage">
        <source>This password encrypts the backup file. You'll need it to restore, so keep it safe. (It can differ from your master password.)</source>
        <translation>このパスワードでバックアップファイルを暗号化します。復元時に必要なので、大切に保管してください。（マスターパスワードと異なっていてもかまいません。）</translation>
    </message>
    <message id="passphrase.restoreAuthTitle">
        <source>Restore authentication</source>
        <translation>復元の認証</translation>
    </message>
    <message id="passphrase.restoreAuthMessage">
        <source>Enter the backup password you used when creating the backup.</source>
        <translation>バックアップ作成時に使用したバックアップパスワードを入力してください。</translation>
    </message>
    <message id="passphrase.exportAttachmentsMessage">
        <source>Attachments will be decrypted and exported. Enter your master password.</source>
        <translation>添付ファイルを復号してエクスポートします。マスターパスワードを入力してください。</translation>
    </message>
    <message id="passphrase.keepDataMessage">
        <source>The retained backup is encrypted with your master password.</source>
        <translation>保管されるバックアップはマスターパスワードで暗号化されます。</translation>
    </message>
    <message id="passphrase.autoBackupMessage">
        <source>Auto backups are encrypted with your master password. Enter it to confirm.</source>
        <translation>自動バックアップはマスターパスワードで暗号化されます。確認のため入力してください。</translation>
    </message>
    <message id="hintError.empty">
        <source>Please enter a password hint.</source>
        <translation>パスワードのヒントを入力してください。</translation>
    </message>
    <message id="hintError.invalidChars">
        <source>The hint can't contain digits or symbols (letters only).</source>
        <translation>ヒントに数字や記号は使えません（文字のみ）。</translation>
    </message>
    <message id="hintError.tooShortKo">
        <source>Please make the hint at least 4 characters.</source>
        <translation>ヒントは4文字以上にしてください。</translation>
    </message>
    <message id="hintError.tooShortEn">
        <source>Please make the hint at least 6 characters.</source>
        <translation>ヒントは6文字以上にしてください。</translation>
    </message>
    <message id="fileError.badFormatPhoto">
        <source>Images must be jpg or png</source>
        <translation>画像は jpg または png のみです</translation>
    </message>
    <message id="fileError.badFormat">
        <source>Unsupported format (pdf, jpg, png, zip, rar only)</source>
        <translation>対応していない形式です（pdf、jpg、png、zip、rar のみ）</translation>
    </message>
    <message id="fileError.tooLarge">
        <source>Exceeds the %1MB limit</source>
        <translation>%1MBの上限を超えています</translation>
    </message>
    <message id="eventKind.birthday">
        <source>Birthday</source>
        <translation>誕生日</translation>
    </message>
    <message id="eventKind.anniversary">
        <source>Anniversary</source>
        <translation>記念日</translation>
    </message>
    <message id="eventKind.expiry">
        <source>Due date</source>
        <translation>期限日</translation>
    </message>
    <message id="field.title">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="field.site">
        <source>Site</source>
        <translation>サイト</translation>
    </message>
    <message id="field.userId">
        <source>Login ID</source>
        <translation>ログインID</translation>
    </message>
    <message id="field.password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="field.note">
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message id="field.attachments">
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message id="field.images">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="field.date">
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message id="field.category">
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <!-- the application's start-up, unlock and home screens -->
    <message id="setup.failed">
        <source>Setup failed: %1</source>
        <translation>設定に失敗しました: %1</translation>
    </message>
    <message id="unlock.failed">
        <source>Unlock failed: %1</source>
        <translation>ロックを解除できませんでした: %1</translation>
    </message>
    <message id="licenses.title">
        <source>Open-source licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message id="licenses.version">
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message id="dialogs.date.title">
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message id="dialogs.date.previousMonth">
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message id="dialogs.date.nextMonth">
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message id="dialogs.date.month">
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message id="dialogs.date.year">
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message id="dialogs.file.supported">
        <source>Supported files: %1</source>
        <translation>対応ファイル: %1</translation>
    </message>
    <message id="dialogs.folder.title">
        <source>Choose a folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message id="dialogs.save.cannotWrite">
        <source>Can't save to %1. Choose another folder.</source>
        <translation>%1 に保存できません。別のフォルダーを選んでください。</translation>
    </message>
    <message id="dialogs.photo.gallery">
        <source>Choose from gallery</source>
        <translation>ギャラリーから選択</translation>
    </message>
    <message id="dialogs.photo.camera">
        <source>Take a photo</source>
        <translation>写真を撮る</translation>
    </message>
    <message id="dialogs.unavailable">
        <source>This dialog could not be opened.</source>
        <translation>このダイアログを開けませんでした。</translation>
    </message>
    <message id="failure.os.diskFull">
        <source>the disk is full</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message id="failure.os.permission">
        <source>permission denied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message id="failure.os.readOnly">
        <source>the disk is read-only</source>
        <translation>ディスクが読み取り専用です</translation>
    </message>
    <message id="failure.os.missing">
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message id="failure.os.io">
        <source>the disk reported an error</source>
        <translation>ディスクでエラーが発生しました</translation>
    </message>
    <message id="failure.file">
        <source>A file operation failed: %1</source>
        <translation>ファイル操作に失敗しました: %1</translation>
    </message>
    <message id="failure.fileRead">
        <source>Couldn't read %1: %2</source>
        <translation>%1 を読み込めませんでした: %2</translation>
    </message>
    <message id="failure.fileWrite">
        <source>Couldn't write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message id="failure.csv.tooLarge">
        <source>The file is larger than %1 MB.</source>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message id="failure.csv.tooManyRows">
        <source>The file has more than %1 rows.</source>
        <translation>ファイルの行数が %1 を超えています。</translation>
    </message>
    <message id="failure.csv.cellTooLong">
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>%1 行目に %2 文字を超えるセルがあります。</translation>
    </message>
    <message id="failure.csv.unterminatedQuote">
        <source>Line %1: a quoted cell is never closed.</source>
        <translation>%1 行目: 引用符で始まるセルが閉じられていません。</translation>
    </message>
    <message id="failure.csv.badUtf8">
        <source>Line %1: the text is not valid UTF-8.</source>
        <translation>%1 行目: 正しい UTF-8 のテキストではありません。</translation>
    </message>
    <message id="failure.notBackup">
        <source>This is not a Quorin backup file.</source>
        <translation>Quorin のバックアップファイルではありません。</translation>
    </message>
    <message id="failure.backupUnreadable">
        <source>The file can't be read as a backup.</source>
        <translation>このファイルはバックアップとして読み込めません。</translation>
    </message>
    <message id="failure.decryption">
        <source>Wrong password or damaged data.</source>
        <translation>パスワードが違うか、データが破損しています。</translation>
    </message>
    <message id="failure.keychain">
        <source>The system keychain is not available: %1</source>
        <translation>システムのキーチェーンを利用できません: %1</translation>
    </message>
    <message id="failure.preferencesRead">
        <source>The app's settings couldn't be read from %1.</source>
        <translation>アプリの設定を %1 から読み込めませんでした。</translation>
    </message>
    <message id="failure.preferencesSave">
        <source>The app's settings couldn't be saved to %1.</source>
        <translation>アプリの設定を %1 に保存できませんでした。</translation>
    </message>
    <message id="failure.memory">
        <source>Not enough memory.</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message id="failure.unknown">
        <source>Something went wrong.</source>
        <translation>問題が発生しました。</translation>
    </message>
    <message id="settings.csvUnreadableBecause">
        <source>Could not read the CSV file: %1</source>
        <translation>CSV ファイルを読み込めませんでした: %1</translation>
    </message>
    <message id="settings.restoreCancelled">
        <source>Restore cancelled</source>
        <translation>復元をキャンセルしました</translation>
    </message>
    <message id="settings.restoring">
        <source>Opening the backup…</source>
        <translation>バックアップを開いています…</translation>
    </message>
    <message id="settings.csvCountsLine">
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message id="attachments.noOpener">
        <source>No application on this computer opens %1 files. Export the file to open it elsewhere.</source>
        <translation>このコンピューターには %1 ファイルを開けるアプリがありません。ファイルを書き出して別の場所で開いてください。</translation>
    </message>
    <message id="settings.csvRowCount" numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n 行</numerusform>
        </translation>
    </message>
    <message id="settings.csvValidCount" numerus="yes">
        <source>%n valid</source>
        <translation>
            <numerusform>有効 %n</numerusform>
        </translation>
    </message>
    <message id="settings.csvErrorCount" numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>エラー %n</numerusform>
        </translation>
    </message>
</context>
</TS>
