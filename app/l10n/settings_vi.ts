<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.title">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="settings.general">
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message id="settings.language.system">
        <source>System default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message id="settings.hideGuide">
        <source>Don't show guides</source>
        <translation>Không hiện hướng dẫn</translation>
    </message>
    <message id="settings.lunar">
        <source>Lunar dates on calendar</source>
        <translation>Ngày âm lịch trên lịch</translation>
    </message>
    <message id="settings.lunarSubtitle">
        <source>Show lunar dates in the schedule calendar</source>
        <translation>Hiện ngày âm lịch trong lịch biểu</translation>
    </message>
    <message id="settings.security">
        <source>Security</source>
        <translation>Bảo mật</translation>
    </message>
    <message id="settings.biometric">
        <source>Biometric unlock</source>
        <translation>Mở khóa sinh trắc học</translation>
    </message>
    <message id="settings.biometricAvailable">
        <source>Unlock quickly with device biometrics</source>
        <translation>Mở khóa nhanh bằng sinh trắc học của thiết bị</translation>
    </message>
    <message id="settings.biometricUnavailable">
        <source>This device doesn't support biometrics</source>
        <translation>Thiết bị này không hỗ trợ sinh trắc học</translation>
    </message>
    <message id="settings.biometricReason">
        <source>Register biometrics</source>
        <translation>Đăng ký sinh trắc học</translation>
    </message>
    <message id="settings.biometricFailed">
        <source>Couldn't register biometrics</source>
        <translation>Không thể đăng ký sinh trắc học</translation>
    </message>
    <message id="settings.biometricOffFailed">
        <source>Couldn't turn off biometric unlock: %1</source>
        <translation>Không thể tắt mở khóa sinh trắc học: %1</translation>
    </message>
    <message id="settings.changePassword">
        <source>Change master password</source>
        <translation>Đổi mật khẩu chính</translation>
    </message>
    <message id="settings.wrongCurrentPassword">
        <source>Current password is incorrect</source>
        <translation>Mật khẩu hiện tại không đúng</translation>
    </message>
    <message id="settings.verifyFailed">
        <source>Couldn't check the password: %1</source>
        <translation>Không thể kiểm tra mật khẩu: %1</translation>
    </message>
    <message id="settings.changeFailed">
        <source>Change failed: %1</source>
        <translation>Đổi thất bại: %1</translation>
    </message>
    <message id="settings.passwordChanged">
        <source>Master password changed</source>
        <translation>Đã đổi mật khẩu chính</translation>
    </message>
    <message id="settings.autoBackupPasswordNotStored">
        <source>The automatic backup could not store the new password (%1). Turn it off and on again to enter it.</source>
        <translation>Sao lưu tự động không lưu được mật khẩu mới (%1). Hãy tắt rồi bật lại để nhập lại.</translation>
    </message>
    <message id="settings.editHint">
        <source>Edit password hint</source>
        <translation>Sửa gợi ý mật khẩu</translation>
    </message>
    <message id="settings.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="settings.hintReadFailed">
        <source>Couldn't read the password hint: %1</source>
        <translation>Không đọc được gợi ý mật khẩu: %1</translation>
    </message>
    <message id="settings.hintSaveFailed">
        <source>Couldn't save the password hint: %1</source>
        <translation>Không lưu được gợi ý mật khẩu: %1</translation>
    </message>
    <message id="settings.hintSaved">
        <source>Password hint saved</source>
        <translation>Đã lưu gợi ý mật khẩu</translation>
    </message>
    <message id="settings.passwordRule">
        <source>Password rule</source>
        <translation>Quy tắc mật khẩu</translation>
    </message>
    <message id="settings.passwordRuleSubtitle">
        <source>Set your own rule to get password suggestions</source>
        <translation>Đặt quy tắc riêng để nhận gợi ý mật khẩu</translation>
    </message>
    <message id="settings.twoFactor">
        <source>Two-factor auth</source>
        <translation>Xác thực hai bước</translation>
    </message>
    <message id="settings.twoFactorSubtitle">
        <source>Required to view passwords in plain text</source>
        <translation>Cần để xem mật khẩu dạng văn bản thường</translation>
    </message>
    <message id="settings.autoLock">
        <source>Auto-lock</source>
        <translation>Tự động khóa</translation>
    </message>
    <message id="settings.autoLock.off">
        <source>Off</source>
        <translation>Tắt</translation>
    </message>
    <message id="settings.autoLock.immediately">
        <source>Immediately</source>
        <translation>Ngay lập tức</translation>
    </message>
    <message id="settings.autoLock.after">
        <source>After %1 min</source>
        <translation>Sau %1 phút</translation>
    </message>
    <message id="settings.lock">
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message id="settings.prefsFailed">
        <source>Couldn't save the setting: %1</source>
        <translation>Không lưu được cài đặt: %1</translation>
    </message>
    <message id="settings.backupRestore">
        <source>Backup &amp; restore</source>
        <translation>Sao lưu và khôi phục</translation>
    </message>
    <message id="settings.exportBackup">
        <source>Export encrypted backup</source>
        <translation>Xuất bản sao lưu mã hóa</translation>
    </message>
    <message id="settings.exportBackupSubtitle">
        <source>Create a .quorin file to save to iCloud, Google Drive, etc.</source>
        <translation>Tạo tệp .quorin để lưu vào iCloud, Google Drive, v.v.</translation>
    </message>
    <message id="settings.backupSaved">
        <source>Backup saved.</source>
        <translation>Đã lưu bản sao lưu.</translation>
    </message>
    <message id="settings.backupFailed">
        <source>Backup failed: %1</source>
        <translation>Sao lưu thất bại: %1</translation>
    </message>
    <message id="settings.shareText">
        <source>Quorin encrypted backup</source>
        <translation>Bản sao lưu mã hóa Quorin</translation>
    </message>
    <message id="settings.backupCopyShown">
        <source>%1. The backup was put in %2 instead, in the folder that opened. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1. Bản sao lưu được đặt tại %2 thay vào đó, trong thư mục vừa mở. Hãy chuyển nó sang nơi khác trước khi ứng dụng khóa: khi khóa, tệp sẽ bị xóa.</translation>
    </message>
    <message id="settings.backupCopyKept">
        <source>%1. The backup was put in %2 instead. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1. Bản sao lưu được đặt tại %2 thay vào đó. Hãy chuyển nó sang nơi khác trước khi ứng dụng khóa: khi khóa, tệp sẽ bị xóa.</translation>
    </message>
    <message id="settings.backupCopyOnly">
        <source>The save dialog couldn't be shown. The backup was put in %1. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>Không thể hiển thị hộp thoại lưu. Bản sao lưu được đặt tại %1. Hãy chuyển nó sang nơi khác trước khi ứng dụng khóa: khi khóa, tệp sẽ bị xóa.</translation>
    </message>
    <message id="settings.backupInsideAppFolders">
        <source>Save the backup outside the app's own folders, which the erase deletes (%1)</source>
        <translation>Hãy lưu bản sao lưu bên ngoài thư mục của ứng dụng, nơi sẽ bị xóa (%1)</translation>
    </message>
    <message id="settings.backupUnreadable">
        <source>The saved backup cannot be read back: %1</source>
        <translation>Không đọc lại được bản sao lưu đã lưu: %1</translation>
    </message>
    <message id="settings.backupDiffers">
        <source>The saved backup differs from what was written</source>
        <translation>Bản sao lưu đã lưu khác với nội dung đã ghi</translation>
    </message>
    <message id="settings.backupMismatch">
        <source>The saved backup does not hold the current data</source>
        <translation>Bản sao lưu đã lưu không chứa dữ liệu hiện tại</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from backup</source>
        <translation>Khôi phục từ bản sao lưu</translation>
    </message>
    <message id="settings.restoreSubtitle">
        <source>Load a .quorin file from another device (replaces current data)</source>
        <translation>Tải tệp .quorin từ thiết bị khác (thay thế dữ liệu hiện tại)</translation>
    </message>
    <message id="settings.restoreQuestion">
        <source>Restoring replaces all current data on this device with the backup. Continue?</source>
        <translation>Khôi phục sẽ thay toàn bộ dữ liệu hiện tại trên thiết bị này bằng bản sao lưu. Tiếp tục?</translation>
    </message>
    <message id="settings.continue">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="settings.restoreComplete">
        <source>Restore complete</source>
        <translation>Khôi phục hoàn tất</translation>
    </message>
    <message id="settings.exportAttachments">
        <source>Export all attachments</source>
        <translation>Xuất mọi tệp đính kèm</translation>
    </message>
    <message id="settings.exportAttachmentsSubtitle">
        <source>Save every attachment to a folder as its original file</source>
        <translation>Lưu mọi tệp đính kèm vào một thư mục dưới dạng tệp gốc</translation>
    </message>
    <message id="settings.noAttachments">
        <source>No attachments to export</source>
        <translation>Không có tệp đính kèm để xuất</translation>
    </message>
    <message id="settings.unencryptedTitle">
        <source>Saved unencrypted</source>
        <translation>Lưu không mã hóa</translation>
    </message>
    <message id="settings.unencryptedMessage">
        <source>Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done.</source>
        <translation>Các tệp đã xuất là bản gốc không mã hóa. Hãy lưu ở nơi người khác không truy cập được và xóa khi dùng xong.</translation>
    </message>
    <message id="settings.exportCount">
        <source>Export %1</source>
        <translation>Xuất %1</translation>
    </message>
    <message id="settings.folderUnavailable">
        <source>Can't access the folder</source>
        <translation>Không truy cập được thư mục</translation>
    </message>
    <message id="settings.exporting">
        <source>Exporting… %1/%2</source>
        <translation>Đang xuất… %1/%2</translation>
    </message>
    <message id="settings.exportedWithFailures">
        <source>%1 exported · %2 failed</source>
        <translation>Đã xuất %1 · %2 thất bại</translation>
    </message>
    <message id="settings.exported">
        <source>Exported %1 files</source>
        <translation>Đã xuất %1 tệp</translation>
    </message>
    <message id="settings.exportFailed">
        <source>Export failed: %1</source>
        <translation>Xuất thất bại: %1</translation>
    </message>
    <message id="settings.importCsv">
        <source>Bulk import notes (CSV)</source>
        <translation>Nhập ghi chú hàng loạt (CSV)</translation>
    </message>
    <message id="settings.importCsvSubtitle">
        <source>Add notes from a CSV file all at once</source>
        <translation>Thêm ghi chú từ tệp CSV cùng một lúc</translation>
    </message>
    <message id="settings.importFailed">
        <source>Import failed: %1</source>
        <translation>Nhập thất bại: %1</translation>
    </message>
    <message id="settings.csvNoRows">
        <source>No valid rows to import</source>
        <translation>Không có hàng hợp lệ để nhập</translation>
    </message>
    <message id="settings.csvErrors">
        <source>Errors</source>
        <translation>Lỗi</translation>
    </message>
    <message id="settings.csvPlaintextWarning">
        <source>The CSV may contain plaintext passwords. Securely delete the source file after import.</source>
        <translation>Tệp CSV có thể chứa mật khẩu dạng văn bản thường. Hãy xóa an toàn tệp gốc sau khi nhập.</translation>
    </message>
    <message id="settings.importCount">
        <source>Import %1</source>
        <translation>Nhập %1</translation>
    </message>
    <message id="settings.imported">
        <source>Imported %1 memo(s)</source>
        <translation>Đã nhập %1 ghi chú</translation>
    </message>
    <message id="settings.fileType.backup">
        <source>Quorin backup (*.quorin)</source>
        <translation>Bản sao lưu Quorin (*.quorin)</translation>
    </message>
    <message id="settings.fileType.csv">
        <source>CSV file (*.csv)</source>
        <translation>Tệp CSV (*.csv)</translation>
    </message>
    <message id="settings.downloadSample">
        <source>Download sample</source>
        <translation>Tải tệp mẫu</translation>
    </message>
    <message id="settings.sampleSaved">
        <source>Sample saved (fill in from row 2)</source>
        <translation>Đã lưu tệp mẫu (điền từ hàng 2)</translation>
    </message>
    <message id="settings.sampleFailed">
        <source>Couldn't save the sample: %1</source>
        <translation>Không lưu được tệp mẫu: %1</translation>
    </message>
    <message id="settings.erase">
        <source>Reset / erase app</source>
        <translation>Đặt lại / xóa ứng dụng</translation>
    </message>
    <message id="settings.eraseSubtitle">
        <source>Keep data &amp; erase, or erase everything</source>
        <translation>Giữ dữ liệu và xóa, hoặc xóa tất cả</translation>
    </message>
    <message id="settings.eraseQuestion">
        <source>How do you want to erase?</source>
        <translation>Bạn muốn xóa như thế nào?</translation>
    </message>
    <message id="settings.keepData">
        <source>Keep data &amp; erase</source>
        <translation>Giữ dữ liệu và xóa</translation>
    </message>
    <message id="settings.keepDataSubtitle">
        <source>Save a backup first; restore after reinstall with your master password</source>
        <translation>Lưu bản sao lưu trước; khôi phục sau khi cài lại bằng mật khẩu chính</translation>
    </message>
    <message id="settings.keepDataDone">
        <source>Backup saved. Resetting the app now.</source>
        <translation>Đã lưu bản sao lưu. Đang đặt lại ứng dụng.</translation>
    </message>
    <message id="settings.wipe">
        <source>Erase everything</source>
        <translation>Xóa tất cả</translation>
    </message>
    <message id="settings.wipeSubtitle">
        <source>Permanently delete all data and keys (cannot be undone)</source>
        <translation>Xóa vĩnh viễn mọi dữ liệu và khóa (không thể hoàn tác)</translation>
    </message>
    <message id="settings.wipeQuestion">
        <source>Permanently erase ALL data? This cannot be undone.</source>
        <translation>Xóa vĩnh viễn TẤT CẢ dữ liệu? Không thể hoàn tác.</translation>
    </message>
    <message id="settings.eraseFailed">
        <source>Erase failed: %1</source>
        <translation>Xóa thất bại: %1</translation>
    </message>
</context>
</TS>
