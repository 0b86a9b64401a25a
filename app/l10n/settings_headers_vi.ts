<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.cloudHeader">
        <source>Cloud auto-backup</source>
        <translation>Tự động sao lưu lên đám mây</translation>
    </message>
    <message id="settings.zorrelHeader">
        <source>Zorrel (browser vault)</source>
        <translation>Zorrel (kho trên trình duyệt)</translation>
    </message>
    <message id="settings.aboutHeader">
        <source>About</source>
        <translation>Giới thiệu</translation>
    </message>
    <message id="settings.appHeader">
        <source>App</source>
        <translation>Ứng dụng</translation>
    </message>
</context>
</TS>
