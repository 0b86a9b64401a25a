<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Quorin</source>
        <translation>Quorin</translation>
    </message>
    <message id="splash.brandLabel">
        <source>QUORIN</source>
        <translation>QUORIN</translation>
    </message>
    <message id="splash.tagline">
        <source>That thing you forget — all in one place.</source>
        <translation>Những thứ bạn hay quên — tất cả ở một nơi.</translation>
    </message>
    <message id="splash.privacy">
        <source>Your data stays only on this device.</source>
        <translation>Dữ liệu của bạn chỉ nằm trên thiết bị này.</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message id="common.new">
        <source>NEW</source>
        <translation>MỚI</translation>
    </message>
    <message id="common.googleDrive">
        <source>Google Drive</source>
        <translation>Google Drive</translation>
    </message>
    <message id="common.language">
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message id="common.showPassword">
        <source>Show password</source>
        <translation>Hiện mật khẩu</translation>
    </message>
    <message id="common.hidePassword">
        <source>Hide password</source>
        <translation>Ẩn mật khẩu</translation>
    </message>
    <message id="common.password">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="common.confirmPassword">
        <source>Confirm password</source>
        <translation>Xác nhận mật khẩu</translation>
    </message>
    <message id="common.passwordsMismatch">
        <source>The passwords don't match.</source>
        <translation>Mật khẩu không khớp.</translation>
    </message>
    <message id="unlock.subtitleSetup">
        <source>First time here? Set the password you'll use and a password hint.</source>
        <translation>Lần đầu sử dụng? Hãy đặt mật khẩu bạn sẽ dùng và một gợi ý mật khẩu.</translation>
    </message>
    <message id="unlock.subtitleUnlock">
        <source>Unlock with your master password.</source>
        <translation>Mở khóa bằng mật khẩu chính của bạn.</translation>
    </message>
    <message id="unlock.masterPassword">
        <source>Master password</source>
        <translation>Mật khẩu chính</translation>
    </message>
    <message id="unlock.latinNote">
        <source>Passwords use Latin characters. Check your keyboard input language.</source>
        <translation>Mật khẩu dùng ký tự Latinh. Hãy kiểm tra ngôn ngữ nhập của bàn phím.</translation>
    </message>
    <message id="rules.minLength">
        <source>At least 8 characters</source>
        <translation>Ít nhất 8 ký tự</translation>
    </message>
    <message id="rules.mixedCase">
        <source>Upper and lower case letters</source>
        <translation>Chữ hoa và chữ thường</translation>
    </message>
    <message id="rules.digit">
        <source>Includes a number</source>
        <translation>Có chữ số</translation>
    </message>
    <message id="rules.symbol">
        <source>Includes a symbol !@#$%^&amp;*()</source>
        <translation>Có ký hiệu !@#$%^&amp;*()</translation>
    </message>
    <message id="rules.hintLength">
        <source>Korean 4+ chars or English 6+ chars</source>
        <translation>Tiếng Hàn từ 4 ký tự hoặc tiếng Anh từ 6 ký tự</translation>
    </message>
    <message id="rules.hintChars">
        <source>No digits or symbols</source>
        <translation>Không có chữ số hoặc ký hiệu</translation>
    </message>
    <message id="setup.passwordHint">
        <source>Password hint</source>
        <translation>Gợi ý mật khẩu</translation>
    </message>
    <message id="setup.hintExample">
        <source>e.g., wheremyhometownissuyuri</source>
        <translation>vd: quecuatoilasuyuri</translation>
    </message>
    <message id="setup.getStarted">
        <source>Get started</source>
        <translation>Bắt đầu</translation>
    </message>
    <message id="setup.restore">
        <source>Restore from backup</source>
        <translation>Khôi phục từ bản sao lưu</translation>
    </message>
    <message id="setup.warning">
        <source>⚠️ The master password can't be recovered. If you forget it, only the hint is available.</source>
        <translation>⚠️ Không thể khôi phục mật khẩu chính. Nếu bạn quên, chỉ còn gợi ý để tham khảo.</translation>
    </message>
    <message id="unlock.incorrect">
        <source>Incorrect password.</source>
        <translation>Mật khẩu không đúng.</translation>
    </message>
    <message id="unlock.unlock">
        <source>Unlock</source>
        <translation>Mở khóa</translation>
    </message>
    <message id="unlock.retryIn">
        <source>Retry in %1s</source>
        <translation>Thử lại sau %1 giây</translation>
    </message>
    <message id="unlock.biometric">
        <source>Unlock with biometrics</source>
        <translation>Mở khóa bằng sinh trắc học</translation>
    </message>
    <message id="unlock.biometricReason">
        <source>Unlock Quorin</source>
        <translation>Mở khóa Quorin</translation>
    </message>
    <message id="unlock.showHint">
        <source>Show hint</source>
        <translation>Xem gợi ý</translation>
    </message>
    <message id="unlock.noHint">
        <source>No hint saved.</source>
        <translation>Chưa lưu gợi ý nào.</translation>
    </message>
    <message id="unlock.stillCantRemember">
        <source>Still can't remember?</source>
        <translation>Vẫn không nhớ ra?</translation>
    </message>
    <message id="unlock.resetLink">
        <source>Reset app and start over</source>
        <translation>Đặt lại ứng dụng và bắt đầu lại</translation>
    </message>
    <message id="reset.title">
        <source>Reset the app?</source>
        <translation>Đặt lại ứng dụng?</translation>
    </message>
    <message id="reset.warning">
        <source>All notes, files, rules and settings are permanently deleted and cannot be recovered.</source>
        <translation>Toàn bộ ghi chú, tệp, quy tắc và cài đặt sẽ bị xóa vĩnh viễn và không thể khôi phục.</translation>
    </message>
    <message id="reset.cloudNote">
        <source>If cloud auto-backup is on, the encrypted backup in the cloud will remain.</source>
        <translation>Nếu bật sao lưu tự động lên đám mây, bản sao lưu đã mã hóa trên đám mây vẫn được giữ lại.</translation>
    </message>
    <message id="reset.instruction">
        <source>To continue, type "%1" below.</source>
        <translation>Để tiếp tục, hãy nhập "%1" vào bên dưới.</translation>
    </message>
    <message id="reset.word">
        <source>DELETE</source>
        <translation>XÓA</translation>
    </message>
    <message id="reset.confirm">
        <source>Permanently delete</source>
        <translation>Xóa vĩnh viễn</translation>
    </message>
    <message id="reset.done">
        <source>Reset complete. Start fresh.</source>
        <translation>Đã đặt lại xong. Hãy bắt đầu lại từ đầu.</translation>
    </message>
    <message id="restore.wrongPassword">
        <source>Wrong backup password</source>
        <translation>Sai mật khẩu sao lưu</translation>
    </message>
    <message id="restore.unreadable">
        <source>Couldn't read the file</source>
        <translation>Không đọc được tệp</translation>
    </message>
    <message id="restore.failed">
        <source>Restore failed: %1</source>
        <translation>Khôi phục thất bại: %1</translation>
    </message>
    <message id="home.tab.notes">
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="home.tab.schedule">
        <source>Schedule</source>
        <translation>Lịch</translation>
    </message>
    <message id="home.tab.archive">
        <source>Archive</source>
        <translation>Lưu trữ</translation>
    </message>
    <message id="home.tab.settings">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="home.guide.notes">
        <source>Stores your site IDs, sign-up methods (Gmail, Facebook, Apple, Naver, Kakao, etc.), and password hints.</source>
        <translation>Lưu ID trang web, cách đăng ký (Gmail, Facebook, Apple, Naver, Kakao, v.v.) và gợi ý mật khẩu.</translation>
    </message>
    <message id="home.guide.schedule">
        <source>Saves birthdays, anniversaries, and due dates.</source>
        <translation>Lưu ngày sinh nhật, ngày kỷ niệm và ngày đến hạn.</translation>
    </message>
    <message id="home.guide.archive">
        <source>Keeps sign-up confirmation screenshots, application documents, and more.</source>
        <translation>Lưu ảnh chụp màn hình xác nhận đăng ký, hồ sơ đăng ký và nhiều thứ khác.</translation>
    </message>
    <message id="home.localVault">
        <source>Local vault</source>
        <translation>Kho lưu trữ cục bộ</translation>
    </message>
    <message id="home.lock">
        <source>Lock</source>
        <translation>Khóa</translation>
    </message>
    <message id="language.systemDefault">
        <source>System default</source>
        <translation>Mặc định hệ thống</translation>
    </message>
    <message id="passphrase.minLength" numerus="yes">
        <source>Enter at least %n characters</source>
        <translation>
            <numerusform>Nhập ít nhất %n ký tự</numerusform>
        </translation>
    </message>
    <message id="passphrase.enterMasterTitle">
        <source>Enter master password</source>
        <translation>Nhập mật khẩu chính</translation>
    </message>
    <message id="passphrase.firstRunRestoreMessage">
        <source>Enter the master password of the retained backup.</source>
        <translation>Nhập mật khẩu chính của bản sao lưu đã lưu giữ.</translation>
    </message>
    <message id="passphrase.currentMasterTitle">
        <source>Current master password</source>
        <translation>Mật khẩu chính hiện tại</translation>
    </message>
    <message id="passphrase.currentMasterMessage">
        <source>Enter your current password to change it.</source>
        <translation>Nhập mật khẩu hiện tại để thay đổi.</translation>
    </message>
    <message id="passphrase.newMasterTitle">
        <source>New master password</source>
        <translation>Mật khẩu chính mới</translation>
    </message>
    <message id="passphrase.newMasterMessage">
        <source>Enter a new password (8+ characters).</source>
        <translation>Nhập mật khẩu mới (từ 8 ký tự).</translation>
    </message>
    <message id="passphrase.setBackupTitle">
        <source>Set backup password</source>
        <translation>Đặt mật khẩu sao lưu</translation>
    </message>
    <message id="passphrase.setBackupMessage">
        <source>This password encrypts the backup file. You'll need it to restore, so keep it safe. (It can differ from your master password.)</source>
        <translation>Mật khẩu này mã hóa tệp sao lưu. Bạn sẽ cần nó để khôi phục, vì vậy hãy giữ nó an toàn. (Có thể khác với mật khẩu chính.)</translation>
    </message>
    <message id="passphrase.restoreAuthTitle">
        <source>Restore authentication</source>
        <translation>Xác thực khôi phục</translation>
    </message>
    <message id="passphrase.restoreAuthMessage">
        <source>Enter the backup password you used when creating the backup.</source>
        <translation>Nhập mật khẩu sao lưu bạn đã dùng khi tạo bản sao lưu.</translation>
    </message>
    <message id="passphrase.exportAttachmentsMessage">
        <source>Attachments will be decrypted and exported. Enter your master password.</source>
        <translation>Tệp đính kèm sẽ được giải mã và xuất ra. Hãy nhập mật khẩu chính.</translation>
    </message>
    <message id="passphrase.keepDataMessage">
        <source>The retained backup is encrypted with your master password.</source>
        <translation>Bản sao lưu được giữ lại sẽ được mã hóa bằng mật khẩu chính.</translation>
    </message>
    <message id="passphrase.autoBackupMessage">
        <source>Auto backups are encrypted with your master password. Enter it to confirm.</source>
        <translation>Bản sao lưu tự động được mã hóa bằng mật khẩu chính. Hãy nhập để xác nhận.</translation>
    </message>
    <message id="hintError.empty">
        <source>Please enter a password hint.</source>
        <translation>Vui lòng nhập gợi ý mật khẩu.</translation>
    </message>
    <message id="hintError.invalidChars">
        <source>The hint can't contain digits or symbols (letters only).</source>
        <translation>Gợi ý không được chứa chữ số hoặc ký hiệu (chỉ chữ cái).</translation>
    </message>
    <message id="hintError.tooShortKo">
        <source>Please make the hint at least 4 characters.</source>
        <translation>Gợi ý cần có ít nhất 4 ký tự.</translation>
    </message>
    <message id="hintError.tooShortEn">
        <source>Please make the hint at least 6 characters.</source>
        <translation>Gợi ý cần có ít nhất 6 ký tự.</translation>
    </message>
    <message id="fileError.badFormatPhoto">
        <source>Images must be jpg or png</source>
        <translation>Ảnh phải là jpg hoặc png</translation>
    </message>
    <message id="fileError.badFormat">
        <source>Unsupported format (pdf, jpg, png, zip, rar only)</source>
        <translation>Định dạng không được hỗ trợ (chỉ pdf, jpg, png, zip, rar)</translation>
    </message>
    <message id="fileError.tooLarge">
        <source>Exceeds the %1MB limit</source>
        <translation>Vượt quá giới hạn %1MB</translation>
    </message>
    <message id="eventKind.birthday">
        <source>Birthday</source>
        <translation>Sinh nhật</translation>
    </message>
    <message id="eventKind.anniversary">
        <source>Anniversary</source>
        <translation>Ngày kỷ niệm</translation>
    </message>
    <message id="eventKind.expiry">
        <source>Due date</source>
        <translation>Ngày đến hạn</translation>
    </message>
    <message id="field.title">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="field.site">
        <source>Site</source>
        <translation>Trang web</translation>
    </message>
    <message id="field.userId">
        <source>Login ID</source>
        <translation>ID đăng nhập</translation>
    </message>
    <message id="field.password">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="field.note">
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="field.attachments">
        <source>Attachments</source>
        <translation>Tệp đính kèm</translation>
    </message>
    <message id="field.images">
        <source>Images</source>
        <translation>Hình ảnh</translation>
    </message>
    <message id="field.date">
        <source>Date</source>
        <translation>Ngày</translation>
    </message>
    <message id="field.category">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <!-- the application's start-up, unlock and home screens -->
    <message id="setup.failed">
        <source>Setup failed: %1</source>
        <translation>Thiết lập thất bại: %1</translation>
    </message>
    <message id="unlock.failed">
        <source>Unlock failed: %1</source>
        <translation>Mở khóa thất bại: %1</translation>
    </message>
    <message id="licenses.title">
        <source>Open-source licenses</source>
        <translation>Giấy phép mã nguồn mở</translation>
    </message>
    <message id="licenses.version">
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>Quay lại</translation>
    </message>
    <message id="dialogs.date.title">
        <source>Select date</source>
        <translation>Chọn ngày</translation>
    </message>
    <message id="dialogs.date.previousMonth">
        <source>Previous month</source>
        <translation>Tháng trước</translation>
    </message>
    <message id="dialogs.date.nextMonth">
        <source>Next month</source>
        <translation>Tháng sau</translation>
    </message>
    <message id="dialogs.date.month">
        <source>Month</source>
        <translation>Tháng</translation>
    </message>
    <message id="dialogs.date.year">
        <source>Year</source>
        <translation>Năm</translation>
    </message>
    <message id="dialogs.file.supported">
        <source>Supported files: %1</source>
        <translation>Tệp được hỗ trợ: %1</translation>
    </message>
    <message id="dialogs.folder.title">
        <source>Choose a folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message id="dialogs.save.cannotWrite">
        <source>Can't save to %1. Choose another folder.</source>
        <translation>Không thể lưu vào %1. Hãy chọn thư mục khác.</translation>
    </message>
    <message id="dialogs.photo.gallery">
        <source>Choose from gallery</source>
        <translation>Chọn từ thư viện</translation>
    </message>
    <message id="dialogs.photo.camera">
        <source>Take a photo</source>
        <translation>Chụp ảnh</translation>
    </message>
    <message id="dialogs.unavailable">
        <source>This dialog could not be opened.</source>
        <translation>Không thể mở hộp thoại này.</translation>
    </message>
    <message id="failure.os.diskFull">
        <source>the disk is full</source>
        <translation>ổ đĩa đã đầy</translation>
    </message>
    <message id="failure.os.permission">
        <source>permission denied</source>
        <translation>không có quyền truy cập</translation>
    </message>
    <message id="failure.os.readOnly">
        <source>the disk is read-only</source>
        <translation>ổ đĩa chỉ cho phép đọc</translation>
    </message>
    <message id="failure.os.missing">
        <source>it does not exist</source>
        <translation>không tồn tại</translation>
    </message>
    <message id="failure.os.io">
        <source>the disk reported an error</source>
        <translation>ổ đĩa báo lỗi</translation>
    </message>
    <message id="failure.file">
        <source>A file operation failed: %1</source>
        <translation>Thao tác tệp thất bại: %1</translation>
    </message>
    <message id="failure.fileRead">
        <source>Couldn't read %1: %2</source>
        <translation>Không đọc được %1: %2</translation>
    </message>
    <message id="failure.fileWrite">
        <source>Couldn't write %1: %2</source>
        <translation>Không ghi được %1: %2</translation>
    </message>
    <message id="failure.csv.tooLarge">
        <source>The file is larger than %1 MB.</source>
        <translation>Tệp lớn hơn %1 MB.</translation>
    </message>
    <message id="failure.csv.tooManyRows">
        <source>The file has more than %1 rows.</source>
        <translation>Tệp có hơn %1 dòng.</translation>
    </message>
    <message id="failure.csv.cellTooLong">
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>Hàng %1 có một ô dài hơn %2 ký tự.</translation>
    </message>
    <message id="failure.csv.unterminatedQuote">
        <source>Line %1: a quoted cell is never closed.</source>
        <translation>Dòng %1: một ô mở dấu ngoặc kép nhưng không đóng lại.</translation>
    </message>
    <message id="failure.csv.badUtf8">
        <source>Line %1: the text is not valid UTF-8.</source>
        <translation>Dòng %1: văn bản không phải UTF-8 hợp lệ.</translation>
    </message>
    <message id="failure.notBackup">
        <source>This is not a Quorin backup file.</source>
        <translation>Đây không phải tệp sao lưu Quorin.</translation>
    </message>
    <message id="failure.backupUnreadable">
        <source>The file can't be read as a backup.</source>
        <translation>Không thể đọc tệp này như một bản sao lưu.</translation>
    </message>
    <message id="failure.decryption">
        <source>Wrong password or damaged data.</source>
        <translation>Sai mật khẩu hoặc dữ liệu bị hỏng.</translation>
    </message>
    <message id="failure.keychain">
        <source>The system keychain is not available: %1</source>
        <translation>Không dùng được chuỗi khóa của hệ thống: %1</translation>
    </message>
    <message id="failure.preferencesRead">
        <source>The app's settings couldn't be read from %1.</source>
        <translation>Không thể đọc cài đặt của ứng dụng từ %1.</translation>
    </message>
    <message id="failure.preferencesSave">
        <source>The app's settings couldn't be saved to %1.</source>
        <translation>Không thể lưu cài đặt của ứng dụng vào %1.</translation>
    </message>
    <message id="failure.memory">
        <source>Not enough memory.</source>
        <translation>Không đủ bộ nhớ.</translation>
    </message>
    <message id="failure.unknown">
        <source>Something went wrong.</source>
        <translation>Đã xảy ra lỗi.</translation>
    </message>
    <message id="settings.csvUnreadableBecause">
        <source>Could not read the CSV file: %1</source>
        <translation>Không đọc được tệp CSV: %1</translation>
    </message>
    <message id="settings.restoreCancelled">
        <source>Restore cancelled</source>
        <translation>Đã hủy khôi phục</translation>
    </message>
    <message id="settings.restoring">
        <source>Opening the backup…</source>
        <translation>Đang mở bản sao lưu…</translation>
    </message>
    <message id="settings.csvCountsLine">
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message id="attachments.noOpener">
        <source>No application on this computer opens %1 files. Export the file to open it elsewhere.</source>
        <translation>Máy tính này không có ứng dụng mở được tệp %1. Hãy xuất tệp để mở ở nơi khác.</translation>
    </message>
    <message id="settings.csvRowCount" numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n hàng</numerusform>
        </translation>
    </message>
    <message id="settings.csvValidCount" numerus="yes">
        <source>%n valid</source>
        <translation>
            <numerusform>%n hợp lệ</numerusform>
        </translation>
    </message>
    <message id="settings.csvErrorCount" numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>%n lỗi</numerusform>
        </translation>
    </message>
</context>
</TS>
