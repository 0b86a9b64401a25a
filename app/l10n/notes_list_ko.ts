<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="notesList.title">
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message id="notesList.searchHint">
        <source>Search title, content</source>
        <translation>제목, 내용 검색</translation>
    </message>
    <message id="notesList.clearSearch">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="notesList.count.results">
        <source>%1 results</source>
        <translation>검색결과 %1건</translation>
    </message>
    <message id="notesList.count.total">
        <source>%1 total</source>
        <translation>전체 %1건</translation>
    </message>
    <message id="notesList.noResults">
        <source>No results</source>
        <translation>검색 결과가 없습니다</translation>
    </message>
    <message id="notesList.noItems">
        <source>No items saved</source>
        <translation>저장된 항목이 없습니다</translation>
    </message>
    <message id="notesList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>목록 설정을 저장하지 못했습니다: %1</translation>
    </message>
    <message id="notesList.add">
        <source>New memo</source>
        <translation>새 메모</translation>
    </message>
</context>
</TS>
