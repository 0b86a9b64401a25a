<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="memo.addTitle">
        <source>Add memo</source>
        <translation>Add memo</translation>
    </message>
    <message id="memo.editTitle">
        <source>Edit memo</source>
        <translation>Edit memo</translation>
    </message>
    <message id="memo.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="memo.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="memo.titleLabel">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="memo.titleHint">
        <source>e.g., MyBank online banking</source>
        <translation>e.g., MyBank online banking</translation>
    </message>
    <message id="memo.contentLabel">
        <source>Content / Memo</source>
        <translation>Content / Memo</translation>
    </message>
    <message id="memo.contentHint">
        <source>Freely note your ID, remarks, etc.</source>
        <translation>Freely note your ID, remarks, etc.</translation>
    </message>
    <message id="memo.categoryLabel">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="memo.section.site">
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message id="memo.section.photo">
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message id="memo.section.event">
        <source>Event</source>
        <translation>Event</translation>
    </message>
    <message id="memo.section.file">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="memo.created">
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message id="memo.modified">
        <source>Last modified</source>
        <translation>Last modified</translation>
    </message>
    <message id="memo.viewHistory">
        <source>View edit history</source>
        <translation>View edit history</translation>
    </message>
    <message id="memo.historyTitle">
        <source>Update history</source>
        <translation>Update history</translation>
    </message>
    <message id="memo.previousPassword">
        <source>Previous password</source>
        <translation>Previous password</translation>
    </message>
    <message id="memo.view">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="memo.copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="memo.paste">
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message id="memo.copied">
        <source>Copied · clears from clipboard in %1s</source>
        <translation>Copied · clears from clipboard in %1s</translation>
    </message>
    <message id="memo.required">
        <source>Title and content are required</source>
        <translation>Title and content are required</translation>
    </message>
    <message id="memo.saveFailed">
        <source>Couldn't save the memo: %1</source>
        <translation>Couldn't save the memo: %1</translation>
    </message>
    <message id="memo.deleteFailed">
        <source>Couldn't delete the memo: %1</source>
        <translation>Couldn't delete the memo: %1</translation>
    </message>
    <message id="memo.deletedMeanwhile">
        <source>This memo was deleted meanwhile, so it was not saved. Your text is still here.</source>
        <translation>This memo was deleted meanwhile, so it was not saved. Your text is still here.</translation>
    </message>
    <message id="memo.deleteTitle">
        <source>Delete?</source>
        <translation>Delete?</translation>
    </message>
    <message id="memo.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>Delete "%1"?</translation>
    </message>
    <message id="memo.authReason">
        <source>Confirm it's you to see or copy this password</source>
        <translation>Confirm it's you to see or copy this password</translation>
    </message>
    <message id="memo.passwordLabel">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="memo.passwordHint">
        <source>Enter password</source>
        <translation>Enter password</translation>
    </message>
    <message id="memo.edit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="memo.newPassword">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="memo.saveChange">
        <source>Save change</source>
        <translation>Save change</translation>
    </message>
    <message id="memo.suggest">
        <source>Suggest</source>
        <translation>Suggest</translation>
    </message>
    <message id="memo.suggestTitle">
        <source>Suggested password</source>
        <translation>Suggested password</translation>
    </message>
    <message id="memo.suggestLine">
        <source>Rule-based · site: %1 · %2-%3</source>
        <translation>Rule-based · site: %1 · %2-%3</translation>
    </message>
    <message id="memo.adjusted">
        <source>Adjusted slightly to meet the character policy</source>
        <translation>Adjusted slightly to meet the character policy</translation>
    </message>
    <message id="memo.apply">
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message id="memo.baseWordTitle">
        <source>Enter base word</source>
        <translation>Enter base word</translation>
    </message>
    <message id="memo.defineRuleTitle">
        <source>Define a password rule first</source>
        <translation>Define a password rule first</translation>
    </message>
    <message id="memo.createRule">
        <source>Create rule</source>
        <translation>Create rule</translation>
    </message>
    <message id="memo.siteLabel">
        <source>Site</source>
        <translation>Site</translation>
    </message>
    <message id="memo.siteHint">
        <source>e.g., www.example.com</source>
        <translation>e.g., www.example.com</translation>
    </message>
    <message id="memo.openSite">
        <source>Open site</source>
        <translation>Open site</translation>
    </message>
    <message id="memo.siteFailed">
        <source>Couldn't open the site.</source>
        <translation>Couldn't open the site.</translation>
    </message>
    <message id="memo.loginIdLabel">
        <source>Login ID</source>
        <translation>Login ID</translation>
    </message>
    <message id="memo.eventType">
        <source>Event type</source>
        <translation>Event type</translation>
    </message>
    <message id="memo.kind.birthday">
        <source>Birthday</source>
        <translation>Birthday</translation>
    </message>
    <message id="memo.kind.anniversary">
        <source>Anniversary (yearly)</source>
        <translation>Anniversary (yearly)</translation>
    </message>
    <message id="memo.kind.expiry">
        <source>Due date</source>
        <translation>Due date</translation>
    </message>
    <message id="memo.selectDate">
        <source>Select date</source>
        <translation>Select date</translation>
    </message>
    <message id="memo.oneTime">
        <source>One-time</source>
        <translation>One-time</translation>
    </message>
    <message id="memo.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>Repeats yearly</translation>
    </message>
    <message id="memo.solar">
        <source>Solar</source>
        <translation>Solar</translation>
    </message>
    <message id="memo.lunar">
        <source>Lunar</source>
        <translation>Lunar</translation>
    </message>
    <message id="memo.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>Alarms (multiple allowed)</translation>
    </message>
    <message id="memo.alarm.month">
        <source>1 month before</source>
        <translation>1 month before</translation>
    </message>
    <message id="memo.alarm.week">
        <source>1 week before</source>
        <translation>1 week before</translation>
    </message>
    <message id="memo.alarm.day">
        <source>1 day before</source>
        <translation>1 day before</translation>
    </message>
    <message id="pwrule.title">
        <source>Password rule</source>
        <translation>Password rule</translation>
    </message>
    <message id="pwrule.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="pwrule.info">
        <source>Used only for suggestions and stored encrypted on this device. Quorin only suggests — you decide what to save.</source>
        <translation>Used only for suggestions and stored encrypted on this device. Quorin only suggests — you decide what to save.</translation>
    </message>
    <message id="pwrule.baseLabel">
        <source>Base word</source>
        <translation>Base word</translation>
    </message>
    <message id="pwrule.baseHint">
        <source>Your habitual root word</source>
        <translation>Your habitual root word</translation>
    </message>
    <message id="pwrule.dontStore">
        <source>Don't store on this device (enter when generating)</source>
        <translation>Don't store on this device (enter when generating)</translation>
    </message>
    <message id="pwrule.upperLabel">
        <source>Uppercase position</source>
        <translation>Uppercase position</translation>
    </message>
    <message id="pwrule.upper.none">
        <source>None</source>
        <translation>None</translation>
    </message>
    <message id="pwrule.upper.front">
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message id="pwrule.upper.middle">
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message id="pwrule.upper.end">
        <source>End</source>
        <translation>End</translation>
    </message>
    <message id="pwrule.orderLabel">
        <source>Composition order (drag to reorder)</source>
        <translation>Composition order (drag to reorder)</translation>
    </message>
    <message id="pwrule.segment.base">
        <source>Base word</source>
        <translation>Base word</translation>
    </message>
    <message id="pwrule.segment.digits">
        <source>Digits</source>
        <translation>Digits</translation>
    </message>
    <message id="pwrule.segment.symbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="pwrule.segment.site">
        <source>Site tag</source>
        <translation>Site tag</translation>
    </message>
    <message id="pwrule.digits.yyyy">
        <source>Year (YYYY)</source>
        <translation>Year (YYYY)</translation>
    </message>
    <message id="pwrule.digits.yy">
        <source>Year (YY)</source>
        <translation>Year (YY)</translation>
    </message>
    <message id="pwrule.digits.mm">
        <source>Month (MM)</source>
        <translation>Month (MM)</translation>
    </message>
    <message id="pwrule.digits.mmyy">
        <source>Month+Year (MMYY)</source>
        <translation>Month+Year (MMYY)</translation>
    </message>
    <message id="pwrule.digits.fixed">
        <source>Fixed digits</source>
        <translation>Fixed digits</translation>
    </message>
    <message id="pwrule.fixedTitle">
        <source>Fixed digits</source>
        <translation>Fixed digits</translation>
    </message>
    <message id="pwrule.site.one">
        <source>First 1 letter</source>
        <translation>First 1 letter</translation>
    </message>
    <message id="pwrule.site.two">
        <source>First 2 letters</source>
        <translation>First 2 letters</translation>
    </message>
    <message id="pwrule.site.lower">
        <source>lowercase</source>
        <translation>lowercase</translation>
    </message>
    <message id="pwrule.site.upper">
        <source>UPPERCASE</source>
        <translation>UPPERCASE</translation>
    </message>
    <message id="pwrule.previewLine">
        <source>Preview · e.g. facebook, %1-%2</source>
        <translation>Preview · e.g. facebook, %1-%2</translation>
    </message>
    <message id="pwrule.saved">
        <source>Rule saved</source>
        <translation>Rule saved</translation>
    </message>
    <message id="pwrule.saveFailed">
        <source>Couldn't save the rule: %1</source>
        <translation>Couldn't save the rule: %1</translation>
    </message>
</context>
</TS>
