<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="memo.addTitle">
        <source>Add memo</source>
        <translation>메모 추가</translation>
    </message>
    <message id="memo.editTitle">
        <source>Edit memo</source>
        <translation>메모 편집</translation>
    </message>
    <message id="memo.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="memo.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="memo.titleLabel">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="memo.titleHint">
        <source>e.g., MyBank online banking</source>
        <translation>예: 내 은행 인터넷뱅킹</translation>
    </message>
    <message id="memo.contentLabel">
        <source>Content / Memo</source>
        <translation>내용 / 메모</translation>
    </message>
    <message id="memo.contentHint">
        <source>Freely note your ID, remarks, etc.</source>
        <translation>아이디, 참고 사항 등을 자유롭게 적어 두세요</translation>
    </message>
    <message id="memo.categoryLabel">
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message id="memo.section.site">
        <source>Site</source>
        <translation>사이트</translation>
    </message>
    <message id="memo.section.photo">
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message id="memo.section.event">
        <source>Event</source>
        <translation>일정</translation>
    </message>
    <message id="memo.section.file">
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message id="memo.created">
        <source>Created</source>
        <translation>생성</translation>
    </message>
    <message id="memo.modified">
        <source>Last modified</source>
        <translation>마지막 수정</translation>
    </message>
    <message id="memo.viewHistory">
        <source>View edit history</source>
        <translation>수정 기록 보기</translation>
    </message>
    <message id="memo.historyTitle">
        <source>Update history</source>
        <translation>수정 기록</translation>
    </message>
    <message id="memo.previousPassword">
        <source>Previous password</source>
        <translation>이전 비밀번호</translation>
    </message>
    <message id="memo.view">
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message id="memo.copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="memo.paste">
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message id="memo.copied">
        <source>Copied · clears from clipboard in %1s</source>
        <translation>복사됨 · %1초 후 클립보드에서 지워집니다</translation>
    </message>
    <message id="memo.required">
        <source>Title and content are required</source>
        <translation>제목과 내용은 필수입니다</translation>
    </message>
    <message id="memo.saveFailed">
        <source>Couldn't save the memo: %1</source>
        <translation>메모를 저장하지 못했습니다: %1</translation>
    </message>
    <message id="memo.deleteFailed">
        <source>Couldn't delete the memo: %1</source>
        <translation>메모를 삭제하지 못했습니다: %1</translation>
    </message>
    <message id="memo.deletedMeanwhile">
        <source>This memo was deleted meanwhile, so it was not saved. Your text is still here.</source>
        <translation>이 메모는 그사이 삭제되어 저장하지 않았습니다. 입력한 내용은 그대로 있습니다.</translation>
    </message>
    <message id="memo.deleteTitle">
        <source>Delete?</source>
        <translation>삭제할까요?</translation>
    </message>
    <message id="memo.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>"%1"을(를) 삭제할까요?</translation>
    </message>
    <message id="memo.authReason">
        <source>Confirm it's you to see or copy this password</source>
        <translation>비밀번호를 보거나 복사하려면 본인 확인이 필요합니다</translation>
    </message>
    <message id="memo.passwordLabel">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="memo.passwordHint">
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message id="memo.edit">
        <source>Edit</source>
        <translation>변경</translation>
    </message>
    <message id="memo.newPassword">
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message id="memo.saveChange">
        <source>Save change</source>
        <translation>변경 저장</translation>
    </message>
    <message id="memo.suggest">
        <source>Suggest</source>
        <translation>추천</translation>
    </message>
    <message id="memo.suggestTitle">
        <source>Suggested password</source>
        <translation>추천 비밀번호</translation>
    </message>
    <message id="memo.suggestLine">
        <source>Rule-based · site: %1 · %2-%3</source>
        <translation>규칙 기반 · 사이트: %1 · %2-%3</translation>
    </message>
    <message id="memo.adjusted">
        <source>Adjusted slightly to meet the character policy</source>
        <translation>문자 정책에 맞게 조금 조정했습니다</translation>
    </message>
    <message id="memo.apply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="memo.baseWordTitle">
        <source>Enter base word</source>
        <translation>기본 단어 입력</translation>
    </message>
    <message id="memo.defineRuleTitle">
        <source>Define a password rule first</source>
        <translation>먼저 비밀번호 규칙을 정하세요</translation>
    </message>
    <message id="memo.createRule">
        <source>Create rule</source>
        <translation>규칙 만들기</translation>
    </message>
    <message id="memo.siteLabel">
        <source>Site</source>
        <translation>사이트</translation>
    </message>
    <message id="memo.siteHint">
        <source>e.g., www.example.com</source>
        <translation>예: www.example.com</translation>
    </message>
    <message id="memo.openSite">
        <source>Open site</source>
        <translation>사이트 열기</translation>
    </message>
    <message id="memo.siteFailed">
        <source>Couldn't open the site.</source>
        <translation>사이트를 열 수 없습니다.</translation>
    </message>
    <message id="memo.loginIdLabel">
        <source>Login ID</source>
        <translation>로그인 아이디</translation>
    </message>
    <message id="memo.eventType">
        <source>Event type</source>
        <translation>일정 종류</translation>
    </message>
    <message id="memo.kind.birthday">
        <source>Birthday</source>
        <translation>생일</translation>
    </message>
    <message id="memo.kind.anniversary">
        <source>Anniversary (yearly)</source>
        <translation>기념일(매년)</translation>
    </message>
    <message id="memo.kind.expiry">
        <source>Due date</source>
        <translation>마감일</translation>
    </message>
    <message id="memo.selectDate">
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="memo.oneTime">
        <source>One-time</source>
        <translation>한 번</translation>
    </message>
    <message id="memo.repeatsYearly">
        <source>Repeats yearly</source>
        <translation>매년 반복</translation>
    </message>
    <message id="memo.solar">
        <source>Solar</source>
        <translation>양력</translation>
    </message>
    <message id="memo.lunar">
        <source>Lunar</source>
        <translation>음력</translation>
    </message>
    <message id="memo.alarms">
        <source>Alarms (multiple allowed)</source>
        <translation>알림(여러 개 선택 가능)</translation>
    </message>
    <message id="memo.alarm.month">
        <source>1 month before</source>
        <translation>1개월 전</translation>
    </message>
    <message id="memo.alarm.week">
        <source>1 week before</source>
        <translation>1주 전</translation>
    </message>
    <message id="memo.alarm.day">
        <source>1 day before</source>
        <translation>1일 전</translation>
    </message>
    <message id="pwrule.title">
        <source>Password rule</source>
        <translation>비밀번호 규칙</translation>
    </message>
    <message id="pwrule.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="pwrule.info">
        <source>Used only for suggestions and stored encrypted on this device. Quorin only suggests — you decide what to save.</source>
        <translation>추천에만 사용되며 이 기기에 암호화되어 저장됩니다. 쿼린?은 추천만 할 뿐, 저장할 내용은 직접 정합니다.</translation>
    </message>
    <message id="pwrule.baseLabel">
        <source>Base word</source>
        <translation>기본 단어</translation>
    </message>
    <message id="pwrule.baseHint">
        <source>Your habitual root word</source>
        <translation>평소 쓰는 기본 단어</translation>
    </message>
    <message id="pwrule.dontStore">
        <source>Don't store on this device (enter when generating)</source>
        <translation>이 기기에 저장하지 않기(생성할 때 입력)</translation>
    </message>
    <message id="pwrule.upperLabel">
        <source>Uppercase position</source>
        <translation>대문자 위치</translation>
    </message>
    <message id="pwrule.upper.none">
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message id="pwrule.upper.front">
        <source>Front</source>
        <translation>앞</translation>
    </message>
    <message id="pwrule.upper.middle">
        <source>Middle</source>
        <translation>가운데</translation>
    </message>
    <message id="pwrule.upper.end">
        <source>End</source>
        <translation>끝</translation>
    </message>
    <message id="pwrule.orderLabel">
        <source>Composition order (drag to reorder)</source>
        <translation>구성 순서(끌어서 순서 변경)</translation>
    </message>
    <message id="pwrule.segment.base">
        <source>Base word</source>
        <translation>기본 단어</translation>
    </message>
    <message id="pwrule.segment.digits">
        <source>Digits</source>
        <translation>숫자</translation>
    </message>
    <message id="pwrule.segment.symbol">
        <source>Symbol</source>
        <translation>기호</translation>
    </message>
    <message id="pwrule.segment.site">
        <source>Site tag</source>
        <translation>사이트 태그</translation>
    </message>
    <message id="pwrule.digits.yyyy">
        <source>Year (YYYY)</source>
        <translation>연도(YYYY)</translation>
    </message>
    <message id="pwrule.digits.yy">
        <source>Year (YY)</source>
        <translation>연도(YY)</translation>
    </message>
    <message id="pwrule.digits.mm">
        <source>Month (MM)</source>
        <translation>월(MM)</translation>
    </message>
    <message id="pwrule.digits.mmyy">
        <source>Month+Year (MMYY)</source>
        <translation>월+연도(MMYY)</translation>
    </message>
    <message id="pwrule.digits.fixed">
        <source>Fixed digits</source>
        <translation>고정 숫자</translation>
    </message>
    <message id="pwrule.fixedTitle">
        <source>Fixed digits</source>
        <translation>고정 숫자</translation>
    </message>
    <message id="pwrule.site.one">
        <source>First 1 letter</source>
        <translation>앞 1글자</translation>
    </message>
    <message id="pwrule.site.two">
        <source>First 2 letters</source>
        <translation>앞 2글자</translation>
    </message>
    <message id="pwrule.site.lower">
        <source>lowercase</source>
        <translation>소문자</translation>
    </message>
    <message id="pwrule.site.upper">
        <source>UPPERCASE</source>
        <translation>대문자</translation>
    </message>
    <message id="pwrule.previewLine">
        <source>Preview · e.g. facebook, %1-%2</source>
        <translation>미리보기 · 예: facebook, %1-%2</translation>
    </message>
    <message id="pwrule.saved">
        <source>Rule saved</source>
        <translation>규칙을 저장했습니다</translation>
    </message>
    <message id="pwrule.saveFailed">
        <source>Couldn't save the rule: %1</source>
        <translation>규칙을 저장하지 못했습니다: %1</translation>
    </message>
</context>
</TS>
