<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="notesList.title">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="notesList.searchHint">
        <source>Search title, content</source>
        <translation>Search title, content</translation>
    </message>
    <message id="notesList.clearSearch">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="notesList.count.results">
        <source>%1 results</source>
        <translation>%1 results</translation>
    </message>
    <message id="notesList.count.total">
        <source>%1 total</source>
        <translation>%1 total</translation>
    </message>
    <message id="notesList.noResults">
        <source>No results</source>
        <translation>No results</translation>
    </message>
    <message id="notesList.noItems">
        <source>No items saved</source>
        <translation>No items saved</translation>
    </message>
    <message id="notesList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>Couldn't save the list setting: %1</translation>
    </message>
    <message id="notesList.add">
        <source>New memo</source>
        <translation>New memo</translation>
    </message>
</context>
</TS>
