<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="listWidgets.all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="listWidgets.uncategorized">
        <source>Uncategorized</source>
        <translation>미분류</translation>
    </message>
    <message id="listWidgets.manageCategories">
        <source>Manage categories</source>
        <translation>카테고리 관리</translation>
    </message>
    <message id="listWidgets.sort">
        <source>Sort</source>
        <translation>정렬</translation>
    </message>
    <message id="listWidgets.sort.newest">
        <source>Newest first</source>
        <translation>최신순</translation>
    </message>
    <message id="listWidgets.sort.oldest">
        <source>Oldest first</source>
        <translation>오래된순</translation>
    </message>
    <message id="listWidgets.sort.titleAsc">
        <source>Title A–Z</source>
        <translation>제목 가나다순</translation>
    </message>
    <message id="listWidgets.sort.titleDesc">
        <source>Title Z–A</source>
        <translation>제목 역순</translation>
    </message>
    <message id="listWidgets.listView">
        <source>List view</source>
        <translation>목록 보기</translation>
    </message>
    <message id="listWidgets.gridView">
        <source>Grid view</source>
        <translation>격자 보기</translation>
    </message>
    <message id="listWidgets.category.new">
        <source>＋ New category…</source>
        <translation>＋ 새 카테고리…</translation>
    </message>
    <message id="listWidgets.category.newName">
        <source>New category name</source>
        <translation>새 카테고리 이름</translation>
    </message>
    <message id="listWidgets.category.add">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="listWidgets.category.nameInUse">
        <source>This name is already in use</source>
        <translation>이미 사용 중인 이름입니다</translation>
    </message>
    <message id="listWidgets.category.note">
        <source>Deleting a category moves its items to Uncategorized.</source>
        <translation>카테고리를 삭제하면 해당 항목은 미분류로 이동합니다.</translation>
    </message>
    <message id="listWidgets.category.edit">
        <source>Edit</source>
        <translation>수정</translation>
    </message>
    <message id="listWidgets.category.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="listWidgets.category.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="listWidgets.category.storeFailed">
        <source>Couldn't save the categories: %1</source>
        <translation>카테고리를 저장하지 못했습니다: %1</translation>
    </message>
</context>
</TS>
