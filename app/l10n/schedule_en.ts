<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="schedule.title">
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message id="schedule.view.list">
        <source>List</source>
        <translation>List</translation>
    </message>
    <message id="schedule.view.month">
        <source>Month</source>
        <translation>Month</translation>
    </message>
    <message id="schedule.view.week">
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message id="schedule.view.day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="schedule.filter.all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="schedule.filter.anniversary">
        <source>Anniversary</source>
        <translation>Anniversary</translation>
    </message>
    <message id="schedule.filter.expiry">
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message id="schedule.add">
        <source>Add schedule</source>
        <translation>Add schedule</translation>
    </message>
    <message id="schedule.editTitle">
        <source>Edit schedule</source>
        <translation>Edit schedule</translation>
    </message>
    <message id="schedule.empty">
        <source>No reminders yet</source>
        <translation>No reminders yet</translation>
    </message>
    <message id="schedule.emptyHint">
        <source>Add a recurring event like a birthday.</source>
        <translation>Add a recurring event like a birthday.</translation>
    </message>
    <message id="schedule.past">
        <source>Past</source>
        <translation>Past</translation>
    </message>
    <message id="schedule.lunarMark">
        <source>lunar</source>
        <translation>lunar</translation>
    </message>
    <message id="schedule.added">
        <source>Schedule added</source>
        <translation>Schedule added</translation>
    </message>
    <message id="schedule.previousPage">
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message id="schedule.nextPage">
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message id="schedule.previousDay">
        <source>Previous day</source>
        <translation>Previous day</translation>
    </message>
    <message id="schedule.nextDay">
        <source>Next day</source>
        <translation>Next day</translation>
    </message>
    <message id="schedule.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="schedule.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="schedule.field.title">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="schedule.field.notes">
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message id="schedule.selectDate">
        <source>Select date</source>
        <translation>Select date</translation>
    </message>
    <message id="schedule.eventType">
        <source>Event type</source>
        <translation>Event type</translation>
    </message>
    <message id="schedule.repeat">
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message id="schedule.oneTime">
        <source>One-time</source>
        <translation>One-time</translation>
    </message>
    <message id="schedule.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>Repeats yearly</translation>
    </message>
    <message id="schedule.solar">
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message id="schedule.lunar">
        <source>Lunar</source>
        <translation>Lunar</translation>
    </message>
    <message id="schedule.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>Alarms (multiple allowed)</translation>
    </message>
    <message id="schedule.alarm.month">
        <source>1 month before</source>
        <translation>1 month before</translation>
    </message>
    <message id="schedule.alarm.week">
        <source>1 week before</source>
        <translation>1 week before</translation>
    </message>
    <message id="schedule.alarm.day">
        <source>1 day before</source>
        <translation>1 day before</translation>
    </message>
    <message id="schedule.extras">
        <source>This item also holds a password, attachments or other non-schedule details.</source>
        <translation>This item also holds a password, attachments or other non-schedule details.</translation>
    </message>
    <message id="schedule.fullEditor">
        <source>Full editor</source>
        <translation>Full editor</translation>
    </message>
    <message id="schedule.remove">
        <source>Remove schedule</source>
        <translation>Remove schedule</translation>
    </message>
    <message id="schedule.remove.message">
        <source>Drops the date and moves this back to Notes. Its content and attachments are kept.</source>
        <translation>Drops the date and moves this back to Notes. Its content and attachments are kept.</translation>
    </message>
    <message id="schedule.continue">
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message id="schedule.removed">
        <source>Schedule removed</source>
        <translation>Schedule removed</translation>
    </message>
    <message id="schedule.delete.title">
        <source>Delete?</source>
        <translation>Delete?</translation>
    </message>
    <message id="schedule.delete.message">
        <source>Delete &quot;%1&quot;?</source>
        <translation>Delete &quot;%1&quot;?</translation>
    </message>
    <message id="schedule.required">
        <source>Title and content are required</source>
        <translation>Title and content are required</translation>
    </message>
    <message id="schedule.changeFailed">
        <source>Change failed: %1</source>
        <translation>Change failed: %1</translation>
    </message>
    <message id="schedule.deleteFailed">
        <source>Delete failed: %1</source>
        <translation>Delete failed: %1</translation>
    </message>
</context>
</TS>
