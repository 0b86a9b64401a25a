<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="notesList.title">
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message id="notesList.searchHint">
        <source>Search title, content</source>
        <translation>タイトル・内容を検索</translation>
    </message>
    <message id="notesList.clearSearch">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="notesList.count.results">
        <source>%1 results</source>
        <translation>検索結果%1件</translation>
    </message>
    <message id="notesList.count.total">
        <source>%1 total</source>
        <translation>全%1件</translation>
    </message>
    <message id="notesList.noResults">
        <source>No results</source>
        <translation>結果がありません</translation>
    </message>
    <message id="notesList.noItems">
        <source>No items saved</source>
        <translation>保存された項目がありません</translation>
    </message>
    <message id="notesList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>一覧の設定を保存できませんでした: %1</translation>
    </message>
    <message id="notesList.add">
        <source>New memo</source>
        <translation>新しいメモ</translation>
    </message>
</context>
</TS>
