<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="listWidgets.all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="listWidgets.uncategorized">
        <source>Uncategorized</source>
        <translation>Uncategorized</translation>
    </message>
    <message id="listWidgets.manageCategories">
        <source>Manage categories</source>
        <translation>Manage categories</translation>
    </message>
    <message id="listWidgets.sort">
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message id="listWidgets.sort.newest">
        <source>Newest first</source>
        <translation>Newest first</translation>
    </message>
    <message id="listWidgets.sort.oldest">
        <source>Oldest first</source>
        <translation>Oldest first</translation>
    </message>
    <message id="listWidgets.sort.titleAsc">
        <source>Title A–Z</source>
        <translation>Title A–Z</translation>
    </message>
    <message id="listWidgets.sort.titleDesc">
        <source>Title Z–A</source>
        <translation>Title Z–A</translation>
    </message>
    <message id="listWidgets.listView">
        <source>List view</source>
        <translation>List view</translation>
    </message>
    <message id="listWidgets.gridView">
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message id="listWidgets.category.new">
        <source>＋ New category…</source>
        <translation>＋ New category…</translation>
    </message>
    <message id="listWidgets.category.newName">
        <source>New category name</source>
        <translation>New category name</translation>
    </message>
    <message id="listWidgets.category.add">
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message id="listWidgets.category.nameInUse">
        <source>This name is already in use</source>
        <translation>This name is already in use</translation>
    </message>
    <message id="listWidgets.category.note">
        <source>Deleting a category moves its items to Uncategorized.</source>
        <translation>Deleting a category moves its items to Uncategorized.</translation>
    </message>
    <message id="listWidgets.category.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="listWidgets.category.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="listWidgets.category.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="listWidgets.category.storeFailed">
        <source>Couldn't save the categories: %1</source>
        <translation>Couldn't save the categories: %1</translation>
    </message>
</context>
</TS>
