<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="background.autoBackup.folderNotKept">
        <source>Couldn't keep the chosen folder: %1</source>
        <translation>Không thể lưu thư mục đã chọn: %1</translation>
    </message>
    <message id="background.autoBackup.keychainFailed">
        <source>Failed: the keychain can't be used, so the backup password can't be read (%1)</source>
        <translation>Thất bại: không dùng được chuỗi khóa (keychain) nên không đọc được mật khẩu sao lưu (%1)</translation>
    </message>
    <message id="background.autoBackup.lastRunNotStored">
        <source>Backed up, but its time couldn't be saved (%1): the next start backs up again</source>
        <translation>Đã sao lưu nhưng không lưu được thời điểm sao lưu (%1): lần khởi động tới sẽ sao lưu lại</translation>
    </message>
    <message id="background.autoBackup.failedBecause">
        <source>Failed: %1</source>
        <translation>Thất bại: %1</translation>
    </message>
    <message id="background.reminders.keychainFailed">
        <source>Reminders can't be kept for when Quorin is closed: the keychain can't be used (%1). They appear only while Quorin is open.</source>
        <translation>Không thể giữ lời nhắc cho lúc Quorin đóng: không dùng được chuỗi khóa (keychain) (%1). Lời nhắc chỉ hiện khi Quorin đang mở.</translation>
    </message>
    <message id="background.reminders.saveFailed">
        <source>Reminders can't be kept for when Quorin is closed (%1). They appear only while Quorin is open.</source>
        <translation>Không thể giữ lời nhắc cho lúc Quorin đóng (%1). Lời nhắc chỉ hiện khi Quorin đang mở.</translation>
    </message>
    <message id="background.picture.unreadable">
        <source>Can't show this picture</source>
        <translation>Không thể hiển thị ảnh này</translation>
    </message>
</context>
</TS>
