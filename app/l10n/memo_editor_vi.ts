<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="memo.addTitle">
        <source>Add memo</source>
        <translation>Thêm ghi chú</translation>
    </message>
    <message id="memo.editTitle">
        <source>Edit memo</source>
        <translation>Sửa ghi chú</translation>
    </message>
    <message id="memo.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="memo.delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="memo.titleLabel">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="memo.titleHint">
        <source>e.g., MyBank online banking</source>
        <translation>vd: Ngân hàng trực tuyến MyBank</translation>
    </message>
    <message id="memo.contentLabel">
        <source>Content / Memo</source>
        <translation>Nội dung / Ghi chú</translation>
    </message>
    <message id="memo.contentHint">
        <source>Freely note your ID, remarks, etc.</source>
        <translation>Ghi tự do ID, chú thích, v.v.</translation>
    </message>
    <message id="memo.categoryLabel">
        <source>Category</source>
        <translation>Danh mục</translation>
    </message>
    <message id="memo.section.site">
        <source>Site</source>
        <translation>Trang web</translation>
    </message>
    <message id="memo.section.photo">
        <source>Photo</source>
        <translation>Ảnh</translation>
    </message>
    <message id="memo.section.event">
        <source>Event</source>
        <translation>Sự kiện</translation>
    </message>
    <message id="memo.section.file">
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message id="memo.created">
        <source>Created</source>
        <translation>Đã tạo</translation>
    </message>
    <message id="memo.modified">
        <source>Last modified</source>
        <translation>Sửa lần cuối</translation>
    </message>
    <message id="memo.viewHistory">
        <source>View edit history</source>
        <translation>Xem lịch sử chỉnh sửa</translation>
    </message>
    <message id="memo.historyTitle">
        <source>Update history</source>
        <translation>Lịch sử cập nhật</translation>
    </message>
    <message id="memo.previousPassword">
        <source>Previous password</source>
        <translation>Mật khẩu trước</translation>
    </message>
    <message id="memo.view">
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message id="memo.copy">
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message id="memo.paste">
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message id="memo.copied">
        <source>Copied · clears from clipboard in %1s</source>
        <translation>Đã sao chép · sẽ xóa khỏi bộ nhớ tạm sau %1 giây</translation>
    </message>
    <message id="memo.required">
        <source>Title and content are required</source>
        <translation>Cần nhập tiêu đề và nội dung</translation>
    </message>
    <message id="memo.saveFailed">
        <source>Couldn't save the memo: %1</source>
        <translation>Không lưu được ghi chú: %1</translation>
    </message>
    <message id="memo.deleteFailed">
        <source>Couldn't delete the memo: %1</source>
        <translation>Không xóa được ghi chú: %1</translation>
    </message>
    <message id="memo.deletedMeanwhile">
        <source>This memo was deleted meanwhile, so it was not saved. Your text is still here.</source>
        <translation>Ghi chú này đã bị xóa trong lúc đó nên chưa được lưu. Nội dung bạn nhập vẫn còn đây.</translation>
    </message>
    <message id="memo.deleteTitle">
        <source>Delete?</source>
        <translation>Xóa?</translation>
    </message>
    <message id="memo.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>Xóa "%1"?</translation>
    </message>
    <message id="memo.authReason">
        <source>Confirm it's you to see or copy this password</source>
        <translation>Xác nhận là bạn để xem hoặc sao chép mật khẩu này</translation>
    </message>
    <message id="memo.passwordLabel">
        <source>Password</source>
        <translation>Mật khẩu</translation>
    </message>
    <message id="memo.passwordHint">
        <source>Enter password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message id="memo.edit">
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message id="memo.newPassword">
        <source>New password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message id="memo.saveChange">
        <source>Save change</source>
        <translation>Lưu thay đổi</translation>
    </message>
    <message id="memo.suggest">
        <source>Suggest</source>
        <translation>Gợi ý</translation>
    </message>
    <message id="memo.suggestTitle">
        <source>Suggested password</source>
        <translation>Mật khẩu gợi ý</translation>
    </message>
    <message id="memo.suggestLine">
        <source>Rule-based · site: %1 · %2-%3</source>
        <translation>Theo quy tắc · trang: %1 · %2-%3</translation>
    </message>
    <message id="memo.adjusted">
        <source>Adjusted slightly to meet the character policy</source>
        <translation>Đã điều chỉnh nhẹ để đáp ứng chính sách ký tự</translation>
    </message>
    <message id="memo.apply">
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message id="memo.baseWordTitle">
        <source>Enter base word</source>
        <translation>Nhập từ gốc</translation>
    </message>
    <message id="memo.defineRuleTitle">
        <source>Define a password rule first</source>
        <translation>Hãy đặt quy tắc mật khẩu trước</translation>
    </message>
    <message id="memo.createRule">
        <source>Create rule</source>
        <translation>Tạo quy tắc</translation>
    </message>
    <message id="memo.siteLabel">
        <source>Site</source>
        <translation>Trang web</translation>
    </message>
    <message id="memo.siteHint">
        <source>e.g., www.example.com</source>
        <translation>vd: www.example.com</translation>
    </message>
    <message id="memo.openSite">
        <source>Open site</source>
        <translation>Mở trang web</translation>
    </message>
    <message id="memo.siteFailed">
        <source>Couldn't open the site.</source>
        <translation>Không mở được trang web.</translation>
    </message>
    <message id="memo.loginIdLabel">
        <source>Login ID</source>
        <translation>ID đăng nhập</translation>
    </message>
    <message id="memo.eventType">
        <source>Event type</source>
        <translation>Loại sự kiện</translation>
    </message>
    <message id="memo.kind.birthday">
        <source>Birthday</source>
        <translation>Sinh nhật</translation>
    </message>
    <message id="memo.kind.anniversary">
        <source>Anniversary (yearly)</source>
        <translation>Kỷ niệm (hằng năm)</translation>
    </message>
    <message id="memo.kind.expiry">
        <source>Due date</source>
        <translation>Ngày đến hạn</translation>
    </message>
    <message id="memo.selectDate">
        <source>Select date</source>
        <translation>Chọn ngày</translation>
    </message>
    <message id="memo.oneTime">
        <source>One-time</source>
        <translation>Một lần</translation>
    </message>
    <message id="memo.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>Lặp lại hằng năm</translation>
    </message>
    <message id="memo.solar">
        <source>Solar</source>
        <translation>Dương lịch</translation>
    </message>
    <message id="memo.lunar">
        <source>Lunar</source>
        <translation>Âm lịch</translation>
    </message>
    <message id="memo.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>Nhắc nhở (chọn nhiều)</translation>
    </message>
    <message id="memo.alarm.month">
        <source>1 month before</source>
        <translation>Trước 1 tháng</translation>
    </message>
    <message id="memo.alarm.week">
        <source>1 week before</source>
        <translation>Trước 1 tuần</translation>
    </message>
    <message id="memo.alarm.day">
        <source>1 day before</source>
        <translation>Trước 1 ngày</translation>
    </message>
    <message id="pwrule.title">
        <source>Password rule</source>
        <translation>Quy tắc mật khẩu</translation>
    </message>
    <message id="pwrule.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="pwrule.info">
        <source>Used only for suggestions and stored encrypted on this device. Quorin only suggests — you decide what to save.</source>
        <translation>Chỉ dùng để gợi ý và được lưu mã hóa trên thiết bị này. Quorin chỉ gợi ý — bạn quyết định lưu gì.</translation>
    </message>
    <message id="pwrule.baseLabel">
        <source>Base word</source>
        <translation>Từ gốc</translation>
    </message>
    <message id="pwrule.baseHint">
        <source>Your habitual root word</source>
        <translation>Từ gốc bạn hay dùng</translation>
    </message>
    <message id="pwrule.dontStore">
        <source>Don't store on this device (enter when generating)</source>
        <translation>Không lưu trên thiết bị này (nhập khi tạo)</translation>
    </message>
    <message id="pwrule.upperLabel">
        <source>Uppercase position</source>
        <translation>Vị trí chữ hoa</translation>
    </message>
    <message id="pwrule.upper.none">
        <source>None</source>
        <translation>Không</translation>
    </message>
    <message id="pwrule.upper.front">
        <source>Front</source>
        <translation>Đầu</translation>
    </message>
    <message id="pwrule.upper.middle">
        <source>Middle</source>
        <translation>Giữa</translation>
    </message>
    <message id="pwrule.upper.end">
        <source>End</source>
        <translation>Cuối</translation>
    </message>
    <message id="pwrule.orderLabel">
        <source>Composition order (drag to reorder)</source>
        <translation>Thứ tự thành phần (kéo để sắp xếp)</translation>
    </message>
    <message id="pwrule.segment.base">
        <source>Base word</source>
        <translation>Từ gốc</translation>
    </message>
    <message id="pwrule.segment.digits">
        <source>Digits</source>
        <translation>Chữ số</translation>
    </message>
    <message id="pwrule.segment.symbol">
        <source>Symbol</source>
        <translation>Ký hiệu</translation>
    </message>
    <message id="pwrule.segment.site">
        <source>Site tag</source>
        <translation>Thẻ trang</translation>
    </message>
    <message id="pwrule.digits.yyyy">
        <source>Year (YYYY)</source>
        <translation>Năm (YYYY)</translation>
    </message>
    <message id="pwrule.digits.yy">
        <source>Year (YY)</source>
        <translation>Năm (YY)</translation>
    </message>
    <message id="pwrule.digits.mm">
        <source>Month (MM)</source>
        <translation>Tháng (MM)</translation>
    </message>
    <message id="pwrule.digits.mmyy">
        <source>Month+Year (MMYY)</source>
        <translation>Tháng+Năm (MMYY)</translation>
    </message>
    <message id="pwrule.digits.fixed">
        <source>Fixed digits</source>
        <translation>Số cố định</translation>
    </message>
    <message id="pwrule.fixedTitle">
        <source>Fixed digits</source>
        <translation>Số cố định</translation>
    </message>
    <message id="pwrule.site.one">
        <source>First 1 letter</source>
        <translation>1 chữ cái đầu</translation>
    </message>
    <message id="pwrule.site.two">
        <source>First 2 letters</source>
        <translation>2 chữ cái đầu</translation>
    </message>
    <message id="pwrule.site.lower">
        <source>lowercase</source>
        <translation>chữ thường</translation>
    </message>
    <message id="pwrule.site.upper">
        <source>UPPERCASE</source>
        <translation>CHỮ HOA</translation>
    </message>
    <message id="pwrule.previewLine">
        <source>Preview · e.g. facebook, %1-%2</source>
        <translation>Xem trước · vd: facebook, %1-%2</translation>
    </message>
    <message id="pwrule.saved">
        <source>Rule saved</source>
        <translation>Đã lưu quy tắc</translation>
    </message>
    <message id="pwrule.saveFailed">
        <source>Couldn't save the rule: %1</source>
        <translation>Không lưu được quy tắc: %1</translation>
    </message>
</context>
</TS>
