<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="schedule.title">
        <source>Schedule</source>
        <translation>Lịch</translation>
    </message>
    <message id="schedule.view.list">
        <source>List</source>
        <translation>Danh sách</translation>
    </message>
    <message id="schedule.view.month">
        <source>Month</source>
        <translation>Tháng</translation>
    </message>
    <message id="schedule.view.week">
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
    <message id="schedule.view.day">
        <source>Day</source>
        <translation>Ngày</translation>
    </message>
    <message id="schedule.filter.all">
        <source>All</source>
        <translation>Tất cả</translation>
    </message>
    <message id="schedule.filter.anniversary">
        <source>Anniversary</source>
        <translation>Ngày kỷ niệm</translation>
    </message>
    <message id="schedule.filter.expiry">
        <source>Due date</source>
        <translation>Ngày đến hạn</translation>
    </message>
    <message id="schedule.add">
        <source>Add schedule</source>
        <translation>Thêm lịch</translation>
    </message>
    <message id="schedule.editTitle">
        <source>Edit schedule</source>
        <translation>Sửa lịch</translation>
    </message>
    <message id="schedule.empty">
        <source>No reminders yet</source>
        <translation>Chưa có lời nhắc nào</translation>
    </message>
    <message id="schedule.emptyHint">
        <source>Add a recurring event like a birthday.</source>
        <translation>Hãy thêm sự kiện lặp lại như sinh nhật.</translation>
    </message>
    <message id="schedule.past">
        <source>Past</source>
        <translation>Đã qua</translation>
    </message>
    <message id="schedule.lunarMark">
        <source>lunar</source>
        <translation>âm lịch</translation>
    </message>
    <message id="schedule.added">
        <source>Schedule added</source>
        <translation>Đã thêm lịch</translation>
    </message>
    <message id="schedule.previousPage">
        <source>Previous</source>
        <translation>Trước</translation>
    </message>
    <message id="schedule.nextPage">
        <source>Next</source>
        <translation>Sau</translation>
    </message>
    <message id="schedule.previousDay">
        <source>Previous day</source>
        <translation>Ngày trước</translation>
    </message>
    <message id="schedule.nextDay">
        <source>Next day</source>
        <translation>Ngày sau</translation>
    </message>
    <message id="schedule.delete">
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message id="schedule.save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="schedule.field.title">
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message id="schedule.field.notes">
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message id="schedule.selectDate">
        <source>Select date</source>
        <translation>Chọn ngày</translation>
    </message>
    <message id="schedule.eventType">
        <source>Event type</source>
        <translation>Loại sự kiện</translation>
    </message>
    <message id="schedule.repeat">
        <source>Repeat</source>
        <translation>Lặp lại</translation>
    </message>
    <message id="schedule.oneTime">
        <source>One-time</source>
        <translation>Một lần</translation>
    </message>
    <message id="schedule.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>Lặp lại hằng năm</translation>
    </message>
    <message id="schedule.solar">
        <source>Solar</source>
        <translation>Dương lịch</translation>
    </message>
    <message id="schedule.lunar">
        <source>Lunar</source>
        <translation>Âm lịch</translation>
    </message>
    <message id="schedule.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>Báo trước (chọn nhiều)</translation>
    </message>
    <message id="schedule.alarm.month">
        <source>1 month before</source>
        <translation>Trước 1 tháng</translation>
    </message>
    <message id="schedule.alarm.week">
        <source>1 week before</source>
        <translation>Trước 1 tuần</translation>
    </message>
    <message id="schedule.alarm.day">
        <source>1 day before</source>
        <translation>Trước 1 ngày</translation>
    </message>
    <message id="schedule.extras">
        <source>This item also holds a password, attachments or other non-schedule details.</source>
        <translation>Mục này còn chứa mật khẩu, tệp đính kèm hoặc thông tin khác ngoài lịch.</translation>
    </message>
    <message id="schedule.fullEditor">
        <source>Full editor</source>
        <translation>Trình sửa đầy đủ</translation>
    </message>
    <message id="schedule.remove">
        <source>Remove schedule</source>
        <translation>Bỏ lịch</translation>
    </message>
    <message id="schedule.remove.message">
        <source>Drops the date and moves this back to Notes. Its content and attachments are kept.</source>
        <translation>Bỏ ngày và chuyển mục này về Ghi chú. Nội dung và tệp đính kèm được giữ nguyên.</translation>
    </message>
    <message id="schedule.continue">
        <source>Continue</source>
        <translation>Tiếp tục</translation>
    </message>
    <message id="schedule.removed">
        <source>Schedule removed</source>
        <translation>Đã bỏ lịch</translation>
    </message>
    <message id="schedule.delete.title">
        <source>Delete?</source>
        <translation>Xóa?</translation>
    </message>
    <message id="schedule.delete.message">
        <source>Delete &quot;%1&quot;?</source>
        <translation>Xóa &quot;%1&quot;?</translation>
    </message>
    <message id="schedule.required">
        <source>Title and content are required</source>
        <translation>Cần nhập tiêu đề và nội dung</translation>
    </message>
    <message id="schedule.changeFailed">
        <source>Change failed: %1</source>
        <translation>Thay đổi thất bại: %1</translation>
    </message>
    <message id="schedule.deleteFailed">
        <source>Delete failed: %1</source>
        <translation>Xóa thất bại: %1</translation>
    </message>
</context>
</TS>
