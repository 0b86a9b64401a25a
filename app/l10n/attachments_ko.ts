<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="attachments.chooseFiles">
        <source>Tap to choose files</source>
        <translation>탭하여 파일 선택</translation>
    </message>
    <message id="attachments.readFailed">
        <source>Couldn't read the file</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message id="attachments.exportFailed">
        <source>Could not export the file.</source>
        <translation>파일을 내보낼 수 없습니다.</translation>
    </message>
    <message id="attachments.exported">
        <source>File saved.</source>
        <translation>파일을 저장했습니다.</translation>
    </message>
    <message id="attachments.export">
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message id="attachments.ocr">
        <source>Recognize text (OCR)</source>
        <translation>텍스트 인식 (OCR)</translation>
    </message>
    <message id="attachments.ocrFailed">
        <source>Text recognition failed.</source>
        <translation>텍스트 인식에 실패했습니다.</translation>
    </message>
    <message id="attachments.ocrEmpty">
        <source>No text was recognized.</source>
        <translation>인식된 텍스트가 없습니다.</translation>
    </message>
    <message id="attachments.ocrTitle">
        <source>Recognized text</source>
        <translation>인식된 텍스트</translation>
    </message>
    <message id="attachments.addToDescription">
        <source>Add to description</source>
        <translation>설명에 추가</translation>
    </message>
    <message id="attachments.cantPreview">
        <source>Can't preview this file.</source>
        <translation>이 파일은 미리 볼 수 없습니다.</translation>
    </message>
    <message id="attachments.addPhoto">
        <source>Add photo</source>
        <translation>사진 추가</translation>
    </message>
    <message id="attachments.photoLoadFailed">
        <source>Couldn't load the image</source>
        <translation>이미지를 불러올 수 없습니다</translation>
    </message>
    <message id="attachments.openFailed">
        <source>Couldn't open the file.</source>
        <translation>파일을 열 수 없습니다.</translation>
    </message>
    <message id="attachments.photoNote">
        <source>jpg, png · up to 10MB</source>
        <translation>jpg, png · 최대 10MB</translation>
    </message>
    <message id="attachments.fileNote">
        <source>up to 10MB each</source>
        <translation>파일당 최대 10MB</translation>
    </message>
    <message id="attachments.fileFormats">
        <source>5 formats: PDF, JPG/PNG, ZIP/RAR</source>
        <translation>5가지 형식: PDF, JPG/PNG, ZIP/RAR</translation>
    </message>
</context>
</TS>
