<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.cloudHeader">
        <source>Cloud auto-backup</source>
        <translation>Cloud auto-backup</translation>
    </message>
    <message id="settings.zorrelHeader">
        <source>Zorrel (browser vault)</source>
        <translation>Zorrel (browser vault)</translation>
    </message>
    <message id="settings.aboutHeader">
        <source>About</source>
        <translation>About</translation>
    </message>
    <message id="settings.appHeader">
        <source>App</source>
        <translation>App</translation>
    </message>
</context>
</TS>
