<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.cloudHeader">
        <source>Cloud auto-backup</source>
        <translation>클라우드 자동 백업</translation>
    </message>
    <message id="settings.zorrelHeader">
        <source>Zorrel (browser vault)</source>
        <translation>Zorrel (브라우저 금고)</translation>
    </message>
    <message id="settings.aboutHeader">
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message id="settings.appHeader">
        <source>App</source>
        <translation>앱</translation>
    </message>
</context>
</TS>
