<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="setup.allowedCharsNote">
        <source>Allowed: letters A–Z and a–z, digits and !@#$%^&amp;*(). No spaces, hyphens or other characters.</source>
        <translation>사용 가능: 영문 대소문자(A–Z, a–z), 숫자, !@#$%^&amp;*(). 공백, 하이픈 등 다른 문자는 쓸 수 없습니다.</translation>
    </message>
</context>
</TS>
