<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="sections.autoBackup.status.running">
        <source>Backing up</source>
        <translation>Đang sao lưu</translation>
    </message>
    <message id="sections.autoBackup.status.ok">
        <source>Done</source>
        <translation>Xong</translation>
    </message>
    <message id="sections.status.failed">
        <source>Failed</source>
        <translation>Thất bại</translation>
    </message>
    <message id="sections.autoBackup.status.noFolder">
        <source>Can't access the folder — choose it again</source>
        <translation>Không truy cập được thư mục — hãy chọn lại</translation>
    </message>
    <message id="sections.status.needsPassphrase">
        <source>Backup password required</source>
        <translation>Cần mật khẩu sao lưu</translation>
    </message>
    <message id="sections.cloud.status.uploading">
        <source>Uploading…</source>
        <translation>Đang tải lên…</translation>
    </message>
    <message id="sections.cloud.status.ok">
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message id="sections.cloud.notConnected">
        <source>Not connected</source>
        <translation>Chưa kết nối</translation>
    </message>
    <message id="sections.autoBackup.chooseFolderHint">
        <source>Choose a folder</source>
        <translation>Hãy chọn một thư mục</translation>
    </message>
    <message id="sections.autoBackup.lastRun">
        <source>Last auto backup: %1</source>
        <translation>Lần sao lưu tự động gần nhất: %1</translation>
    </message>
    <message id="sections.autoBackup.notRunYet">
        <source>Not run yet</source>
        <translation>Chưa chạy lần nào</translation>
    </message>
    <message id="sections.autoBackup.keeps">
        <source>Keeps the 15 most recent backups and deletes older ones</source>
        <translation>Giữ 15 bản sao lưu mới nhất và xóa các bản cũ hơn</translation>
    </message>
    <message id="sections.autoBackup.switchFailed">
        <source>Couldn't change the automatic backup: %1</source>
        <translation>Không thể thay đổi sao lưu tự động: %1</translation>
    </message>
    <message id="sections.autoBackup.wrongPassword">
        <source>Current password is incorrect</source>
        <translation>Mật khẩu hiện tại không đúng</translation>
    </message>
    <message id="sections.autoBackup.saved">
        <source>Backup saved.</source>
        <translation>Đã lưu bản sao lưu.</translation>
    </message>
    <message id="sections.cloud.connectFailed">
        <source>Couldn't connect the account</source>
        <translation>Không thể kết nối tài khoản</translation>
    </message>
    <message id="sections.cloud.never">
        <source>Never</source>
        <translation>Chưa bao giờ</translation>
    </message>
    <message id="sections.saveFailed">
        <source>Couldn't save the setting</source>
        <translation>Không thể lưu cài đặt</translation>
    </message>
    <message id="sections.cloud.enableTitle">
        <source>Enable cloud auto-backup</source>
        <translation>Bật sao lưu tự động lên đám mây</translation>
    </message>
    <message id="sections.cloud.enableMessage">
        <source>Encrypted backup files will be uploaded to your own cloud (Google Drive). Quorin uses no server of its own, and data is transferred only in encrypted form. Continue?</source>
        <translation>Các tệp sao lưu đã mã hóa sẽ được tải lên đám mây của riêng bạn (Google Drive). Quorin không dùng máy chủ riêng và dữ liệu chỉ được truyền ở dạng mã hóa. Tiếp tục?</translation>
    </message>
    <message id="sections.cloud.enable">
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message id="sections.cloud.passphraseReadFailed">
        <source>Couldn't read the backup password: %1</source>
        <translation>Không thể đọc mật khẩu sao lưu: %1</translation>
    </message>
    <message id="sections.cloud.disconnectFailed">
        <source>Couldn't disconnect the account: %1</source>
        <translation>Không thể ngắt kết nối tài khoản: %1</translation>
    </message>
    <message id="sections.cloud.passphraseStoreFailed">
        <source>Couldn't store the backup password: %1</source>
        <translation>Không thể lưu mật khẩu sao lưu: %1</translation>
    </message>
    <message id="sections.cloud.noBackups">
        <source>No backups in the cloud</source>
        <translation>Không có bản sao lưu nào trên đám mây</translation>
    </message>
    <message id="sections.cloud.restore">
        <source>Restore from cloud</source>
        <translation>Khôi phục từ đám mây</translation>
    </message>
    <message id="sections.cloud.wrongPassword">
        <source>Wrong backup password</source>
        <translation>Sai mật khẩu sao lưu</translation>
    </message>
    <message id="sections.cloud.restoreFailed">
        <source>Restore failed: %1</source>
        <translation>Khôi phục thất bại: %1</translation>
    </message>
    <message id="sections.cloud.restored">
        <source>Restore complete</source>
        <translation>Đã khôi phục xong</translation>
    </message>
    <message id="sections.zorrel.openFailed">
        <source>Couldn't open the browser</source>
        <translation>Không thể mở trình duyệt</translation>
    </message>
    <message id="sections.zorrel.startFailed">
        <source>Couldn't start the local server: %1</source>
        <translation>Không thể khởi động máy chủ cục bộ: %1</translation>
    </message>
    <message id="sections.zorrel.portBusy">
        <source>Port %1 is unavailable. Another program may be using it.</source>
        <translation>Cổng %1 không dùng được. Có thể một chương trình khác đang dùng nó.</translation>
    </message>
    <message id="sections.app.exit">
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message id="sections.app.exitMessage">
        <source>This locks the vault and quits the app. Continue?</source>
        <translation>Thao tác này khóa kho và thoát ứng dụng. Tiếp tục?</translation>
    </message>
    <message id="sections.app.exitSubtitle">
        <source>Locks and quits the app</source>
        <translation>Khóa và thoát ứng dụng</translation>
    </message>
    <message id="sections.autoBackup.switch">
        <source>Auto backup (once a day)</source>
        <translation>Sao lưu tự động (mỗi ngày một lần)</translation>
    </message>
    <message id="sections.autoBackup.switchSubtitle">
        <source>Saves to this device once a day when you unlock</source>
        <translation>Lưu vào thiết bị này mỗi ngày một lần khi bạn mở khóa</translation>
    </message>
    <message id="sections.autoBackup.folder">
        <source>Auto-backup folder</source>
        <translation>Thư mục sao lưu tự động</translation>
    </message>
    <message id="sections.autoBackup.chooseFolder">
        <source>Choose folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message id="sections.autoBackup.now">
        <source>Back up now</source>
        <translation>Sao lưu ngay</translation>
    </message>
    <message id="sections.cloud.notSetUp">
        <source>Desktop sign-in isn't set up yet in this build</source>
        <translation>Bản dựng này chưa thiết lập đăng nhập trên máy tính</translation>
    </message>
    <message id="sections.cloud.switch">
        <source>Auto-backup</source>
        <translation>Sao lưu tự động</translation>
    </message>
    <message id="sections.cloud.switchSubtitle">
        <source>When on, uploads encrypted backups to your own cloud</source>
        <translation>Khi bật, tải các bản sao lưu đã mã hóa lên đám mây của riêng bạn</translation>
    </message>
    <message id="sections.cloud.disconnect">
        <source>Disconnect</source>
        <translation>Ngắt kết nối</translation>
    </message>
    <message id="sections.cloud.connect">
        <source>Connect</source>
        <translation>Kết nối</translation>
    </message>
    <message id="sections.cloud.setPassword">
        <source>Set backup password</source>
        <translation>Đặt mật khẩu sao lưu</translation>
    </message>
    <message id="sections.cloud.uploadNow">
        <source>Upload now</source>
        <translation>Tải lên ngay</translation>
    </message>
    <message id="sections.zorrel.switch">
        <source>Zorrel local server</source>
        <translation>Máy chủ cục bộ Zorrel</translation>
    </message>
    <message id="sections.zorrel.running">
        <source>Running — open site shortcuts and copy IDs/passwords in your browser</source>
        <translation>Đang chạy — mở lối tắt trang web và sao chép ID/mật khẩu trong trình duyệt</translation>
    </message>
    <message id="sections.zorrel.stopped">
        <source>Off — data stays on this device only; nothing is sent to any server</source>
        <translation>Tắt — dữ liệu chỉ ở trên thiết bị này; không gửi đến máy chủ nào</translation>
    </message>
    <message id="sections.zorrel.open">
        <source>Open Zorrel in browser</source>
        <translation>Mở Zorrel trong trình duyệt</translation>
    </message>
    <message id="sections.zorrel.autoStart">
        <source>Start with the app</source>
        <translation>Khởi động cùng ứng dụng</translation>
    </message>
    <message id="sections.about.productLine">
        <source>Local-only · no server · end-to-end encrypted</source>
        <translation>Chỉ cục bộ · không máy chủ · mã hóa đầu cuối</translation>
    </message>
    <message id="sections.about.mail">
        <source>Email the developer</source>
        <translation>Gửi email cho nhà phát triển</translation>
    </message>
    <message id="sections.about.version">
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message id="sections.about.licenses">
        <source>Open-source licenses</source>
        <translation>Giấy phép mã nguồn mở</translation>
    </message>
    <message id="sections.about.websiteTitle">
        <source>quorin.app</source>
        <translation>quorin.app</translation>
    </message>
    <message id="sections.about.websiteCaption">
        <source>News, help and downloads for Quorin</source>
        <translation>Tin tức, trợ giúp và bản tải về của Quorin</translation>
    </message>
    <message id="sections.about.guideTitle">
        <source>User guide</source>
        <translation>Hướng dẫn sử dụng</translation>
    </message>
    <message id="sections.about.guideCaption">
        <source>Backups, the browser vault and sign-in records, step by step</source>
        <translation>Sao lưu, kho trên trình duyệt và bản ghi đăng nhập, từng bước một</translation>
    </message>
</context>
</TS>
