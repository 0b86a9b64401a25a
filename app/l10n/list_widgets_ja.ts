<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="listWidgets.all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="listWidgets.uncategorized">
        <source>Uncategorized</source>
        <translation>未分類</translation>
    </message>
    <message id="listWidgets.manageCategories">
        <source>Manage categories</source>
        <translation>カテゴリー管理</translation>
    </message>
    <message id="listWidgets.sort">
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message id="listWidgets.sort.newest">
        <source>Newest first</source>
        <translation>新しい順</translation>
    </message>
    <message id="listWidgets.sort.oldest">
        <source>Oldest first</source>
        <translation>古い順</translation>
    </message>
    <message id="listWidgets.sort.titleAsc">
        <source>Title A–Z</source>
        <translation>タイトル昇順</translation>
    </message>
    <message id="listWidgets.sort.titleDesc">
        <source>Title Z–A</source>
        <translation>タイトル降順</translation>
    </message>
    <message id="listWidgets.listView">
        <source>List view</source>
        <translation>リスト表示</translation>
    </message>
    <message id="listWidgets.gridView">
        <source>Grid view</source>
        <translation>グリッド表示</translation>
    </message>
    <message id="listWidgets.category.new">
        <source>＋ New category…</source>
        <translation>＋ 新しいカテゴリー…</translation>
    </message>
    <message id="listWidgets.category.newName">
        <source>New category name</source>
        <translation>新しいカテゴリー名</translation>
    </message>
    <message id="listWidgets.category.add">
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message id="listWidgets.category.nameInUse">
        <source>This name is already in use</source>
        <translation>この名前はすでに使われています</translation>
    </message>
    <message id="listWidgets.category.note">
        <source>Deleting a category moves its items to Uncategorized.</source>
        <translation>カテゴリーを削除すると、その項目は未分類に移ります。</translation>
    </message>
    <message id="listWidgets.category.edit">
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message id="listWidgets.category.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="listWidgets.category.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="listWidgets.category.storeFailed">
        <source>Couldn't save the categories: %1</source>
        <translation>カテゴリーを保存できませんでした: %1</translation>
    </message>
</context>
</TS>
