<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="setup.allowedCharsNote">
        <source>Allowed: letters A–Z and a–z, digits and !@#$%^&amp;*(). No spaces, hyphens or other characters.</source>
        <translation>使える文字: 英字(A–Z、a–z)、数字、!@#$%^&amp;*()。スペースやハイフンなどは使えません。</translation>
    </message>
</context>
</TS>
