<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="attachments.chooseFiles">
        <source>Tap to choose files</source>
        <translation>タップしてファイルを選択</translation>
    </message>
    <message id="attachments.readFailed">
        <source>Couldn't read the file</source>
        <translation>ファイルを読み込めませんでした</translation>
    </message>
    <message id="attachments.exportFailed">
        <source>Could not export the file.</source>
        <translation>ファイルを書き出せませんでした。</translation>
    </message>
    <message id="attachments.exported">
        <source>File saved.</source>
        <translation>ファイルを保存しました。</translation>
    </message>
    <message id="attachments.export">
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
    <message id="attachments.ocr">
        <source>Recognize text (OCR)</source>
        <translation>文字認識 (OCR)</translation>
    </message>
    <message id="attachments.ocrFailed">
        <source>Text recognition failed.</source>
        <translation>文字認識に失敗しました。</translation>
    </message>
    <message id="attachments.ocrEmpty">
        <source>No text was recognized.</source>
        <translation>認識された文字がありません。</translation>
    </message>
    <message id="attachments.ocrTitle">
        <source>Recognized text</source>
        <translation>認識された文字</translation>
    </message>
    <message id="attachments.addToDescription">
        <source>Add to description</source>
        <translation>説明に追加</translation>
    </message>
    <message id="attachments.cantPreview">
        <source>Can't preview this file.</source>
        <translation>このファイルはプレビューできません。</translation>
    </message>
    <message id="attachments.addPhoto">
        <source>Add photo</source>
        <translation>写真を追加</translation>
    </message>
    <message id="attachments.photoLoadFailed">
        <source>Couldn't load the image</source>
        <translation>画像を読み込めませんでした</translation>
    </message>
    <message id="attachments.openFailed">
        <source>Couldn't open the file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message id="attachments.photoNote">
        <source>jpg, png · up to 10MB</source>
        <translation>jpg, png · 最大10MB</translation>
    </message>
    <message id="attachments.fileNote">
        <source>up to 10MB each</source>
        <translation>1ファイル最大10MB</translation>
    </message>
    <message id="attachments.fileFormats">
        <source>5 formats: PDF, JPG/PNG, ZIP/RAR</source>
        <translation>5つの形式: PDF、JPG/PNG、ZIP/RAR</translation>
    </message>
</context>
</TS>
