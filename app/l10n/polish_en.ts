<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="setup.allowedCharsNote">
        <source>Allowed: letters A–Z and a–z, digits and !@#$%^&amp;*(). No spaces, hyphens or other characters.</source>
        <translation>Allowed: letters A–Z and a–z, digits and !@#$%^&amp;*(). No spaces, hyphens or other characters.</translation>
    </message>
</context>
</TS>
