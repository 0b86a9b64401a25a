<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="schedule.title">
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message id="schedule.view.list">
        <source>List</source>
        <translation>목록</translation>
    </message>
    <message id="schedule.view.month">
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message id="schedule.view.week">
        <source>Week</source>
        <translation>주</translation>
    </message>
    <message id="schedule.view.day">
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message id="schedule.filter.all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="schedule.filter.anniversary">
        <source>Anniversary</source>
        <translation>기념일</translation>
    </message>
    <message id="schedule.filter.expiry">
        <source>Due date</source>
        <translation>만기일</translation>
    </message>
    <message id="schedule.add">
        <source>Add schedule</source>
        <translation>일정 추가</translation>
    </message>
    <message id="schedule.editTitle">
        <source>Edit schedule</source>
        <translation>일정 편집</translation>
    </message>
    <message id="schedule.empty">
        <source>No reminders yet</source>
        <translation>아직 알림이 없어요</translation>
    </message>
    <message id="schedule.emptyHint">
        <source>Add a recurring event like a birthday.</source>
        <translation>생일처럼 반복되는 일정을 추가해 보세요.</translation>
    </message>
    <message id="schedule.past">
        <source>Past</source>
        <translation>지남</translation>
    </message>
    <message id="schedule.lunarMark">
        <source>lunar</source>
        <translation>음력</translation>
    </message>
    <message id="schedule.added">
        <source>Schedule added</source>
        <translation>일정이 추가되었습니다</translation>
    </message>
    <message id="schedule.previousPage">
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message id="schedule.nextPage">
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message id="schedule.previousDay">
        <source>Previous day</source>
        <translation>전날</translation>
    </message>
    <message id="schedule.nextDay">
        <source>Next day</source>
        <translation>다음 날</translation>
    </message>
    <message id="schedule.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="schedule.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="schedule.field.title">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="schedule.field.notes">
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message id="schedule.selectDate">
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="schedule.eventType">
        <source>Event type</source>
        <translation>일정 유형</translation>
    </message>
    <message id="schedule.repeat">
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message id="schedule.oneTime">
        <source>One-time</source>
        <translation>한 번</translation>
    </message>
    <message id="schedule.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>매년 반복</translation>
    </message>
    <message id="schedule.solar">
        <source>Solar</source>
        <translation>양력</translation>
    </message>
    <message id="schedule.lunar">
        <source>Lunar</source>
        <translation>음력</translation>
    </message>
    <message id="schedule.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>알림 (여러 개 선택 가능)</translation>
    </message>
    <message id="schedule.alarm.month">
        <source>1 month before</source>
        <translation>1개월 전</translation>
    </message>
    <message id="schedule.alarm.week">
        <source>1 week before</source>
        <translation>1주 전</translation>
    </message>
    <message id="schedule.alarm.day">
        <source>1 day before</source>
        <translation>1일 전</translation>
    </message>
    <message id="schedule.extras">
        <source>This item also holds a password, attachments or other non-schedule details.</source>
        <translation>이 항목에는 비밀번호, 첨부 파일 등 일정 외 정보도 있습니다.</translation>
    </message>
    <message id="schedule.fullEditor">
        <source>Full editor</source>
        <translation>전체 편집기</translation>
    </message>
    <message id="schedule.remove">
        <source>Remove schedule</source>
        <translation>일정 해제</translation>
    </message>
    <message id="schedule.remove.message">
        <source>Drops the date and moves this back to Notes. Its content and attachments are kept.</source>
        <translation>날짜를 지우고 메모로 되돌립니다. 내용과 첨부 파일은 유지됩니다.</translation>
    </message>
    <message id="schedule.continue">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="schedule.removed">
        <source>Schedule removed</source>
        <translation>일정이 해제되었습니다</translation>
    </message>
    <message id="schedule.delete.title">
        <source>Delete?</source>
        <translation>삭제할까요?</translation>
    </message>
    <message id="schedule.delete.message">
        <source>Delete &quot;%1&quot;?</source>
        <translation>&quot;%1&quot;을(를) 삭제할까요?</translation>
    </message>
    <message id="schedule.required">
        <source>Title and content are required</source>
        <translation>제목과 내용을 입력해 주세요</translation>
    </message>
    <message id="schedule.changeFailed">
        <source>Change failed: %1</source>
        <translation>변경 실패: %1</translation>
    </message>
    <message id="schedule.deleteFailed">
        <source>Delete failed: %1</source>
        <translation>삭제 실패: %1</translation>
    </message>
</context>
</TS>
