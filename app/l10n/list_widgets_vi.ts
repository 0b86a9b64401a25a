<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="listWidgets.all">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="listWidgets.uncategorized">
        <source>Uncategorized</source>
        <translation>Chưa phân loại</translation>
    </message>
    <message id="listWidgets.manageCategories">
        <source>Manage categories</source>
        <translation>Quản lý danh mục</translation>
    </message>
    <message id="listWidgets.sort">
        <source>Sort</source>
        <translation>Sắp xếp</translation>
    </message>
    <message id="listWidgets.sort.newest">
        <source>Newest first</source>
        <translation>Mới nhất trước</translation>
    </message>
    <message id="listWidgets.sort.oldest">
        <source>Oldest first</source>
        <translation>Cũ nhất trước</translation>
    </message>
    <message id="listWidgets.sort.titleAsc">
        <source>Title A–Z</source>
        <translation>Tiêu đề A–Z</translation>
    </message>
    <message id="listWidgets.sort.titleDesc">
        <source>Title Z–A</source>
        <translation>Tiêu đề Z–A</translation>
    </message>
    <message id="listWidgets.listView">
        <source>List view</source>
        <translation>Xem dạng danh sách</translation>
    </message>
    <message id="listWidgets.gridView">
        <source>Grid view</source>
        <translation>Xem dạng lưới</translation>
    </message>
    <message id="listWidgets.category.new">
        <source>＋ New category…</source>
        <translation>＋ Danh mục mới…</translation>
    </message>
    <message id="listWidgets.category.newName">
        <source>New category name</source>
        <translation>Tên danh mục mới</translation>
    </message>
    <message id="listWidgets.category.add">
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message id="listWidgets.category.nameInUse">
        <source>This name is already in use</source>
        <translation>Tên này đã được sử dụng</translation>
    </message>
    <message id="listWidgets.category.note">
        <source>Deleting a category moves its items to Uncategorized.</source>
        <translation>Xóa danh mục sẽ chuyển các mục của nó sang Chưa phân loại.</translation>
    </message>
    <message id="listWidgets.category.edit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="listWidgets.category.delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="listWidgets.category.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="listWidgets.category.storeFailed">
        <source>Couldn't save the categories: %1</source>
        <translation>Không lưu được danh mục: %1</translation>
    </message>
</context>
</TS>
