<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.cloudHeader">
        <source>Cloud auto-backup</source>
        <translation>クラウド自動バックアップ</translation>
    </message>
    <message id="settings.zorrelHeader">
        <source>Zorrel (browser vault)</source>
        <translation>Zorrel(ブラウザ保管庫)</translation>
    </message>
    <message id="settings.aboutHeader">
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message id="settings.appHeader">
        <source>App</source>
        <translation>アプリ</translation>
    </message>
</context>
</TS>
