<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="attachments.chooseFiles">
        <source>Tap to choose files</source>
        <translation>Tap to choose files</translation>
    </message>
    <message id="attachments.readFailed">
        <source>Couldn't read the file</source>
        <translation>Couldn't read the file</translation>
    </message>
    <message id="attachments.exportFailed">
        <source>Could not export the file.</source>
        <translation>Could not export the file.</translation>
    </message>
    <message id="attachments.exported">
        <source>File saved.</source>
        <translation>File saved.</translation>
    </message>
    <message id="attachments.export">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="attachments.ocr">
        <source>Recognize text (OCR)</source>
        <translation>Recognize text (OCR)</translation>
    </message>
    <message id="attachments.ocrFailed">
        <source>Text recognition failed.</source>
        <translation>Text recognition failed.</translation>
    </message>
    <message id="attachments.ocrEmpty">
        <source>No text was recognized.</source>
        <translation>No text was recognized.</translation>
    </message>
    <message id="attachments.ocrTitle">
        <source>Recognized text</source>
        <translation>Recognized text</translation>
    </message>
    <message id="attachments.addToDescription">
        <source>Add to description</source>
        <translation>Add to description</translation>
    </message>
    <message id="attachments.cantPreview">
        <source>Can't preview this file.</source>
        <translation>Can't preview this file.</translation>
    </message>
    <message id="attachments.addPhoto">
        <source>Add photo</source>
        <translation>Add photo</translation>
    </message>
    <message id="attachments.photoLoadFailed">
        <source>Couldn't load the image</source>
        <translation>Couldn't load the image</translation>
    </message>
    <message id="attachments.openFailed">
        <source>Couldn't open the file.</source>
        <translation>Couldn't open the file.</translation>
    </message>
    <message id="attachments.photoNote">
        <source>jpg, png · up to 10MB</source>
        <translation>jpg, png · up to 10MB</translation>
    </message>
    <message id="attachments.fileNote">
        <source>up to 10MB each</source>
        <translation>up to 10MB each</translation>
    </message>
    <message id="attachments.fileFormats">
        <source>5 formats: PDF, JPG/PNG, ZIP/RAR</source>
        <translation>5 formats: PDF, JPG/PNG, ZIP/RAR</translation>
    </message>
</context>
</TS>
