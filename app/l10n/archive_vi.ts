<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="archiveList.title">
        <source>Archive</source>
        <translation>Lưu trữ</translation>
    </message>
    <message id="archiveList.searchHint">
        <source>Search title, description</source>
        <translation>Tìm tiêu đề, mô tả</translation>
    </message>
    <message id="archiveList.clearSearch">
        <source>Clear</source>
        <translation>Xóa</translation>
    </message>
    <message id="archiveList.info">
        <source>Store sign-up screenshots, contracts, and documents. Up to 10MB per file · only 5 formats: PDF / JPG / PNG / ZIP / RAR.</source>
        <translation>Lưu ảnh chụp màn hình đăng ký, hợp đồng và tài liệu. Tối đa 10MB mỗi tệp · chỉ 5 định dạng: PDF / JPG / PNG / ZIP / RAR.</translation>
    </message>
    <message id="archiveList.type.all">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="archiveList.type.images">
        <source>Images</source>
        <translation>Hình ảnh</translation>
    </message>
    <message id="archiveList.type.documents">
        <source>Documents</source>
        <translation>Tài liệu</translation>
    </message>
    <message id="archiveList.type.archives">
        <source>Archives</source>
        <translation>Tệp nén</translation>
    </message>
    <message id="archiveList.count.results">
        <source>%1 results</source>
        <translation>%1 kết quả</translation>
    </message>
    <message id="archiveList.count.total">
        <source>%1 total</source>
        <translation>Tổng %1</translation>
    </message>
    <message id="archiveList.noItems">
        <source>No items saved</source>
        <translation>Chưa lưu mục nào</translation>
    </message>
    <message id="archiveList.attachments">
        <source>Attachments %1</source>
        <translation>Tệp đính kèm %1</translation>
    </message>
    <message id="archiveList.add">
        <source>New archive item</source>
        <translation>Mục lưu trữ mới</translation>
    </message>
    <message id="archiveList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>Không lưu được cài đặt danh sách: %1</translation>
    </message>
    <message id="archive.addTitle">
        <source>Add archive item</source>
        <translation>Thêm mục lưu trữ</translation>
    </message>
    <message id="archive.editTitle">
        <source>Edit archive item</source>
        <translation>Sửa mục lưu trữ</translation>
    </message>
    <message id="archive.delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="archive.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="archive.titleLabel">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="archive.attachmentsLabel">
        <source>Attachments</source>
        <translation>Tệp đính kèm</translation>
    </message>
    <message id="archive.descriptionLabel">
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message id="archive.categoryLabel">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message id="archive.chooseFiles">
        <source>Tap to choose files</source>
        <translation>Chạm để chọn tệp</translation>
    </message>
    <message id="archive.titleMissing">
        <source>Enter a title</source>
        <translation>Nhập tiêu đề</translation>
    </message>
    <message id="archive.deleteTitle">
        <source>Delete?</source>
        <translation>Xóa?</translation>
    </message>
    <message id="archive.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>Xóa "%1"?</translation>
    </message>
    <message id="archive.saveFailed">
        <source>Couldn't save the item: %1</source>
        <translation>Không lưu được mục: %1</translation>
    </message>
    <message id="archive.deleteFailed">
        <source>Couldn't delete the item: %1</source>
        <translation>Không xóa được mục: %1</translation>
    </message>
    <message id="archive.deletedMeanwhile">
        <source>This item was deleted meanwhile. Your text is still here.</source>
        <translation>Mục này đã bị xóa trong lúc đó. Nội dung bạn nhập vẫn còn.</translation>
    </message>
    <message id="archive.pickFailed">
        <source>Couldn't read the files: %1</source>
        <translation>Không đọc được tệp: %1</translation>
    </message>
    <message id="archive.locked">
        <source>The vault is locked.</source>
        <translation>Kho đang bị khóa.</translation>
    </message>
</context>
</TS>
