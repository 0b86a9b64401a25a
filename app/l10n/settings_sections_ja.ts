<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="sections.autoBackup.status.running">
        <source>Backing up</source>
        <translation>バックアップ中</translation>
    </message>
    <message id="sections.autoBackup.status.ok">
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message id="sections.status.failed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="sections.autoBackup.status.noFolder">
        <source>Can't access the folder — choose it again</source>
        <translation>フォルダーにアクセスできません — もう一度選択してください</translation>
    </message>
    <message id="sections.status.needsPassphrase">
        <source>Backup password required</source>
        <translation>バックアップパスワードが必要です</translation>
    </message>
    <message id="sections.cloud.status.uploading">
        <source>Uploading…</source>
        <translation>アップロード中…</translation>
    </message>
    <message id="sections.cloud.status.ok">
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message id="sections.cloud.notConnected">
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message id="sections.autoBackup.chooseFolderHint">
        <source>Choose a folder</source>
        <translation>フォルダーを選択してください</translation>
    </message>
    <message id="sections.autoBackup.lastRun">
        <source>Last auto backup: %1</source>
        <translation>前回の自動バックアップ: %1</translation>
    </message>
    <message id="sections.autoBackup.notRunYet">
        <source>Not run yet</source>
        <translation>まだ実行されていません</translation>
    </message>
    <message id="sections.autoBackup.keeps">
        <source>Keeps the 15 most recent backups and deletes older ones</source>
        <translation>最新のバックアップを15件保持し、古いものは削除します</translation>
    </message>
    <message id="sections.autoBackup.switchFailed">
        <source>Couldn't change the automatic backup: %1</source>
        <translation>自動バックアップを変更できませんでした: %1</translation>
    </message>
    <message id="sections.autoBackup.wrongPassword">
        <source>Current password is incorrect</source>
        <translation>現在のパスワードが正しくありません</translation>
    </message>
    <message id="sections.autoBackup.saved">
        <source>Backup saved.</source>
        <translation>バックアップを保存しました。</translation>
    </message>
    <message id="sections.cloud.connectFailed">
        <source>Couldn't connect the account</source>
        <translation>アカウントを接続できませんでした</translation>
    </message>
    <message id="sections.cloud.never">
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message id="sections.saveFailed">
        <source>Couldn't save the setting</source>
        <translation>設定を保存できませんでした</translation>
    </message>
    <message id="sections.cloud.enableTitle">
        <source>Enable cloud auto-backup</source>
        <translation>クラウド自動バックアップを有効にする</translation>
    </message>
    <message id="sections.cloud.enableMessage">
        <source>Encrypted backup files will be uploaded to your own cloud (Google Drive). Quorin uses no server of its own, and data is transferred only in encrypted form. Continue?</source>
        <translation>暗号化されたバックアップファイルがご自身のクラウド(Google ドライブ)にアップロードされます。クオリンは独自のサーバーを使わず、データは暗号化された形でのみ送信されます。続けますか?</translation>
    </message>
    <message id="sections.cloud.enable">
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message id="sections.cloud.passphraseReadFailed">
        <source>Couldn't read the backup password: %1</source>
        <translation>バックアップパスワードを読み取れませんでした: %1</translation>
    </message>
    <message id="sections.cloud.disconnectFailed">
        <source>Couldn't disconnect the account: %1</source>
        <translation>アカウントの接続を解除できませんでした: %1</translation>
    </message>
    <message id="sections.cloud.passphraseStoreFailed">
        <source>Couldn't store the backup password: %1</source>
        <translation>バックアップパスワードを保存できませんでした: %1</translation>
    </message>
    <message id="sections.cloud.noBackups">
        <source>No backups in the cloud</source>
        <translation>クラウドにバックアップがありません</translation>
    </message>
    <message id="sections.cloud.restore">
        <source>Restore from cloud</source>
        <translation>クラウドから復元</translation>
    </message>
    <message id="sections.cloud.wrongPassword">
        <source>Wrong backup password</source>
        <translation>バックアップパスワードが違います</translation>
    </message>
    <message id="sections.cloud.restoreFailed">
        <source>Restore failed: %1</source>
        <translation>復元に失敗しました: %1</translation>
    </message>
    <message id="sections.cloud.restored">
        <source>Restore complete</source>
        <translation>復元が完了しました</translation>
    </message>
    <message id="sections.zorrel.openFailed">
        <source>Couldn't open the browser</source>
        <translation>ブラウザーを開けませんでした</translation>
    </message>
    <message id="sections.zorrel.startFailed">
        <source>Couldn't start the local server: %1</source>
        <translation>ローカルサーバーを起動できませんでした: %1</translation>
    </message>
    <message id="sections.zorrel.portBusy">
        <source>Port %1 is unavailable. Another program may be using it.</source>
        <translation>ポート %1 は使用できません。別のプログラムが使用している可能性があります。</translation>
    </message>
    <message id="sections.app.exit">
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message id="sections.app.exitMessage">
        <source>This locks the vault and quits the app. Continue?</source>
        <translation>保管庫をロックしてアプリを終了します。続けますか?</translation>
    </message>
    <message id="sections.app.exitSubtitle">
        <source>Locks and quits the app</source>
        <translation>ロックしてアプリを終了します</translation>
    </message>
    <message id="sections.autoBackup.switch">
        <source>Auto backup (once a day)</source>
        <translation>自動バックアップ(1日1回)</translation>
    </message>
    <message id="sections.autoBackup.switchSubtitle">
        <source>Saves to this device once a day when you unlock</source>
        <translation>1日1回、ロック解除時にこのデバイスに保存します</translation>
    </message>
    <message id="sections.autoBackup.folder">
        <source>Auto-backup folder</source>
        <translation>自動バックアップフォルダー</translation>
    </message>
    <message id="sections.autoBackup.chooseFolder">
        <source>Choose folder</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message id="sections.autoBackup.now">
        <source>Back up now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message id="sections.cloud.notSetUp">
        <source>Desktop sign-in isn't set up yet in this build</source>
        <translation>このビルドではデスクトップのサインインがまだ設定されていません</translation>
    </message>
    <message id="sections.cloud.switch">
        <source>Auto-backup</source>
        <translation>自動バックアップ</translation>
    </message>
    <message id="sections.cloud.switchSubtitle">
        <source>When on, uploads encrypted backups to your own cloud</source>
        <translation>オンにすると、暗号化されたバックアップをご自身のクラウドにアップロードします</translation>
    </message>
    <message id="sections.cloud.disconnect">
        <source>Disconnect</source>
        <translation>接続を解除</translation>
    </message>
    <message id="sections.cloud.connect">
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message id="sections.cloud.setPassword">
        <source>Set backup password</source>
        <translation>バックアップパスワードを設定</translation>
    </message>
    <message id="sections.cloud.uploadNow">
        <source>Upload now</source>
        <translation>今すぐアップロード</translation>
    </message>
    <message id="sections.zorrel.switch">
        <source>Zorrel local server</source>
        <translation>Zorrel ローカルサーバー</translation>
    </message>
    <message id="sections.zorrel.running">
        <source>Running — open site shortcuts and copy IDs/passwords in your browser</source>
        <translation>実行中 — ブラウザーでサイトのショートカットを開き、ID/パスワードをコピーできます</translation>
    </message>
    <message id="sections.zorrel.stopped">
        <source>Off — data stays on this device only; nothing is sent to any server</source>
        <translation>オフ — データはこのデバイスにのみ保存され、どのサーバーにも送信されません</translation>
    </message>
    <message id="sections.zorrel.open">
        <source>Open Zorrel in browser</source>
        <translation>ブラウザーで Zorrel を開く</translation>
    </message>
    <message id="sections.zorrel.autoStart">
        <source>Start with the app</source>
        <translation>アプリと一緒に起動</translation>
    </message>
    <message id="sections.about.productLine">
        <source>Local-only · no server · end-to-end encrypted</source>
        <translation>ローカルのみ · サーバーなし · エンドツーエンド暗号化</translation>
    </message>
    <message id="sections.about.mail">
        <source>Email the developer</source>
        <translation>開発者にメールする</translation>
    </message>
    <message id="sections.about.version">
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message id="sections.about.licenses">
        <source>Open-source licenses</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message id="sections.about.websiteTitle">
        <source>quorin.app</source>
        <translation>quorin.app</translation>
    </message>
    <message id="sections.about.websiteCaption">
        <source>News, help and downloads for Quorin</source>
        <translation>クオリンのお知らせ、ヘルプ、ダウンロード</translation>
    </message>
    <message id="sections.about.guideTitle">
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message id="sections.about.guideCaption">
        <source>Backups, the browser vault and sign-in records, step by step</source>
        <translation>バックアップ、ブラウザー保管庫、サインイン記録をステップごとに</translation>
    </message>
</context>
</TS>
