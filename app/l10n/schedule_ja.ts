<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="schedule.title">
        <source>Schedule</source>
        <translation>予定</translation>
    </message>
    <message id="schedule.view.list">
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message id="schedule.view.month">
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message id="schedule.view.week">
        <source>Week</source>
        <translation>週</translation>
    </message>
    <message id="schedule.view.day">
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message id="schedule.filter.all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="schedule.filter.anniversary">
        <source>Anniversary</source>
        <translation>記念日</translation>
    </message>
    <message id="schedule.filter.expiry">
        <source>Due date</source>
        <translation>期限日</translation>
    </message>
    <message id="schedule.add">
        <source>Add schedule</source>
        <translation>予定を追加</translation>
    </message>
    <message id="schedule.editTitle">
        <source>Edit schedule</source>
        <translation>予定を編集</translation>
    </message>
    <message id="schedule.empty">
        <source>No reminders yet</source>
        <translation>まだリマインダーがありません</translation>
    </message>
    <message id="schedule.emptyHint">
        <source>Add a recurring event like a birthday.</source>
        <translation>誕生日のような繰り返しの予定を追加しましょう。</translation>
    </message>
    <message id="schedule.past">
        <source>Past</source>
        <translation>経過</translation>
    </message>
    <message id="schedule.lunarMark">
        <source>lunar</source>
        <translation>旧暦</translation>
    </message>
    <message id="schedule.added">
        <source>Schedule added</source>
        <translation>予定を追加しました</translation>
    </message>
    <message id="schedule.previousPage">
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message id="schedule.nextPage">
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message id="schedule.previousDay">
        <source>Previous day</source>
        <translation>前日</translation>
    </message>
    <message id="schedule.nextDay">
        <source>Next day</source>
        <translation>翌日</translation>
    </message>
    <message id="schedule.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="schedule.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="schedule.field.title">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="schedule.field.notes">
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message id="schedule.selectDate">
        <source>Select date</source>
        <translation>日付を選択</translation>
    </message>
    <message id="schedule.eventType">
        <source>Event type</source>
        <translation>イベントの種類</translation>
    </message>
    <message id="schedule.repeat">
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message id="schedule.oneTime">
        <source>One-time</source>
        <translation>1回のみ</translation>
    </message>
    <message id="schedule.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>毎年繰り返す</translation>
    </message>
    <message id="schedule.solar">
        <source>Solar</source>
        <translation>新暦</translation>
    </message>
    <message id="schedule.lunar">
        <source>Lunar</source>
        <translation>旧暦</translation>
    </message>
    <message id="schedule.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>通知（複数選択可）</translation>
    </message>
    <message id="schedule.alarm.month">
        <source>1 month before</source>
        <translation>1か月前</translation>
    </message>
    <message id="schedule.alarm.week">
        <source>1 week before</source>
        <translation>1週間前</translation>
    </message>
    <message id="schedule.alarm.day">
        <source>1 day before</source>
        <translation>1日前</translation>
    </message>
    <message id="schedule.extras">
        <source>This item also holds a password, attachments or other non-schedule details.</source>
        <translation>この項目にはパスワードや添付ファイルなど、予定以外の情報も含まれています。</translation>
    </message>
    <message id="schedule.fullEditor">
        <source>Full editor</source>
        <translation>詳細エディター</translation>
    </message>
    <message id="schedule.remove">
        <source>Remove schedule</source>
        <translation>予定を解除</translation>
    </message>
    <message id="schedule.remove.message">
        <source>Drops the date and moves this back to Notes. Its content and attachments are kept.</source>
        <translation>日付を外してメモに戻します。内容と添付ファイルはそのまま残ります。</translation>
    </message>
    <message id="schedule.continue">
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message id="schedule.removed">
        <source>Schedule removed</source>
        <translation>予定を解除しました</translation>
    </message>
    <message id="schedule.delete.title">
        <source>Delete?</source>
        <translation>削除しますか？</translation>
    </message>
    <message id="schedule.delete.message">
        <source>Delete &quot;%1&quot;?</source>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message id="schedule.required">
        <source>Title and content are required</source>
        <translation>タイトルと内容は必須です</translation>
    </message>
    <message id="schedule.changeFailed">
        <source>Change failed: %1</source>
        <translation>変更に失敗しました: %1</translation>
    </message>
    <message id="schedule.deleteFailed">
        <source>Delete failed: %1</source>
        <translation>削除に失敗しました: %1</translation>
    </message>
</context>
</TS>
