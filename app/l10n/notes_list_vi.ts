<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="notesList.title">
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="notesList.searchHint">
        <source>Search title, content</source>
        <translation>Tìm tiêu đề, nội dung</translation>
    </message>
    <message id="notesList.clearSearch">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="notesList.count.results">
        <source>%1 results</source>
        <translation>%1 kết quả</translation>
    </message>
    <message id="notesList.count.total">
        <source>%1 total</source>
        <translation>Tổng %1</translation>
    </message>
    <message id="notesList.noResults">
        <source>No results</source>
        <translation>Không có kết quả</translation>
    </message>
    <message id="notesList.noItems">
        <source>No items saved</source>
        <translation>Chưa lưu mục nào</translation>
    </message>
    <message id="notesList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>Không lưu được cài đặt danh sách: %1</translation>
    </message>
    <message id="notesList.add">
        <source>New memo</source>
        <translation>Ghi chú mới</translation>
    </message>
</context>
</TS>
