<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="setup.allowedCharsNote">
        <source>Allowed: letters A–Z and a–z, digits and !@#$%^&amp;*(). No spaces, hyphens or other characters.</source>
        <translation>Được dùng: chữ cái A–Z và a–z, chữ số và !@#$%^&amp;*(). Không dùng dấu cách, gạch nối hay ký tự khác.</translation>
    </message>
</context>
</TS>
