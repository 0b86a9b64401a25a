<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="attachments.chooseFiles">
        <source>Tap to choose files</source>
        <translation>Nhấn để chọn tệp</translation>
    </message>
    <message id="attachments.readFailed">
        <source>Couldn't read the file</source>
        <translation>Không thể đọc tệp</translation>
    </message>
    <message id="attachments.exportFailed">
        <source>Could not export the file.</source>
        <translation>Không thể xuất tệp.</translation>
    </message>
    <message id="attachments.exported">
        <source>File saved.</source>
        <translation>Đã lưu tệp.</translation>
    </message>
    <message id="attachments.export">
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message id="attachments.ocr">
        <source>Recognize text (OCR)</source>
        <translation>Nhận dạng văn bản (OCR)</translation>
    </message>
    <message id="attachments.ocrFailed">
        <source>Text recognition failed.</source>
        <translation>Nhận dạng văn bản thất bại.</translation>
    </message>
    <message id="attachments.ocrEmpty">
        <source>No text was recognized.</source>
        <translation>Không nhận dạng được văn bản nào.</translation>
    </message>
    <message id="attachments.ocrTitle">
        <source>Recognized text</source>
        <translation>Văn bản đã nhận dạng</translation>
    </message>
    <message id="attachments.addToDescription">
        <source>Add to description</source>
        <translation>Thêm vào mô tả</translation>
    </message>
    <message id="attachments.cantPreview">
        <source>Can't preview this file.</source>
        <translation>Không thể xem trước tệp này.</translation>
    </message>
    <message id="attachments.addPhoto">
        <source>Add photo</source>
        <translation>Thêm ảnh</translation>
    </message>
    <message id="attachments.photoLoadFailed">
        <source>Couldn't load the image</source>
        <translation>Không thể tải ảnh</translation>
    </message>
    <message id="attachments.openFailed">
        <source>Couldn't open the file.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message id="attachments.photoNote">
        <source>jpg, png · up to 10MB</source>
        <translation>jpg, png · tối đa 10MB</translation>
    </message>
    <message id="attachments.fileNote">
        <source>up to 10MB each</source>
        <translation>tối đa 10MB mỗi tệp</translation>
    </message>
    <message id="attachments.fileFormats">
        <source>5 formats: PDF, JPG/PNG, ZIP/RAR</source>
        <translation>5 định dạng: PDF, JPG/PNG, ZIP/RAR</translation>
    </message>
</context>
</TS>
