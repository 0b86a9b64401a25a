<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="app.name">
        <source>Quorin</source>
        <translation>쿼린?</translation>
    </message>
    <message id="splash.brandLabel">
        <source>QUORIN</source>
        <translation>QUORIN</translation>
    </message>
    <message id="splash.tagline">
        <source>That thing you forget — all in one place.</source>
        <translation>잊어버리기 쉬운 그것, 한곳에 모두.</translation>
    </message>
    <message id="splash.privacy">
        <source>Your data stays only on this device.</source>
        <translation>데이터는 이 기기에만 저장됩니다.</translation>
    </message>
    <message id="common.cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="common.ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="common.close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="common.new">
        <source>NEW</source>
        <translation>NEW</translation>
    </message>
    <message id="common.googleDrive">
        <source>Google Drive</source>
        <translation>구글 드라이브</translation>
    </message>
    <message id="common.language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="common.showPassword">
        <source>Show password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message id="common.hidePassword">
        <source>Hide password</source>
        <translation>비밀번호 숨기기</translation>
    </message>
    <message id="common.password">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="common.confirmPassword">
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message id="common.passwordsMismatch">
        <source>The passwords don't match.</source>
        <translation>비밀번호가 일치하지 않습니다.</translation>
    </message>
    <message id="unlock.subtitleSetup">
        <source>First time here? Set the password you'll use and a password hint.</source>
        <translation>처음이신가요? 사용할 비밀번호와 비밀번호 힌트를 설정하세요.</translation>
    </message>
    <message id="unlock.subtitleUnlock">
        <source>Unlock with your master password.</source>
        <translation>마스터 비밀번호로 잠금을 해제하세요.</translation>
    </message>
    <message id="unlock.masterPassword">
        <source>Master password</source>
        <translation>마스터 비밀번호</translation>
    </message>
    <message id="unlock.latinNote">
        <source>Passwords use Latin characters. Check your keyboard input language.</source>
        <translation>비밀번호는 영문 문자를 사용합니다. 키보드 입력 언어를 확인하세요.</translation>
    </message>
    <message id="rules.minLength">
        <source>At least 8 characters</source>
        <translation>8자 이상</translation>
    </message>
    <message id="rules.mixedCase">
        <source>Upper and lower case letters</source>
        <translation>영문 대문자와 소문자</translation>
    </message>
    <message id="rules.digit">
        <source>Includes a number</source>
        <translation>숫자 포함</translation>
    </message>
    <message id="rules.symbol">
        <source>Includes a symbol !@#$%^&amp;*()</source>
        <translation>특수문자 포함 !@#$%^&amp;*()</translation>
    </message>
    <message id="rules.hintLength">
        <source>Korean 4+ chars or English 6+ chars</source>
        <translation>한글 4자 이상 또는 영문 6자 이상</translation>
    </message>
    <message id="rules.hintChars">
        <source>No digits or symbols</source>
        <translation>숫자·기호 없음</translation>
    </message>
    <message id="setup.passwordHint">
        <source>Password hint</source>
        <translation>비밀번호 힌트</translation>
    </message>
    <message id="setup.hintExample">
        <source>e.g., wheremyhometownissuyuri</source>
        <translation>예: 우리집고향은수유리</translation>
    </message>
    <message id="setup.getStarted">
        <source>Get started</source>
        <translation>시작하기</translation>
    </message>
    <message id="setup.restore">
        <source>Restore from backup</source>
        <translation>백업에서 복원</translation>
    </message>
    <message id="setup.warning">
        <source>⚠️ The master password can't be recovered. If you forget it, only the hint is available.</source>
        <translation>⚠️ 마스터 비밀번호는 복구할 수 없습니다. 잊어버리면 힌트만 확인할 수 있습니다.</translation>
    </message>
    <message id="unlock.incorrect">
        <source>Incorrect password.</source>
        <translation>비밀번호가 올바르지 않습니다.</translation>
    </message>
    <message id="unlock.unlock">
        <source>Unlock</source>
        <translation>잠금 해제</translation>
    </message>
    <message id="unlock.retryIn">
        <source>Retry in %1s</source>
        <translation>%1초 후 다시 시도</translation>
    </message>
    <message id="unlock.biometric">
        <source>Unlock with biometrics</source>
        <translation>생체 인증으로 잠금 해제</translation>
    </message>
    <message id="unlock.biometricReason">
        <source>Unlock Quorin</source>
        <translation>쿼린? 잠금 해제</translation>
    </message>
    <message id="unlock.showHint">
        <source>Show hint</source>
        <translation>힌트 보기</translation>
    </message>
    <message id="unlock.noHint">
        <source>No hint saved.</source>
        <translation>저장된 힌트가 없습니다.</translation>
    </message>
    <message id="unlock.stillCantRemember">
        <source>Still can't remember?</source>
        <translation>그래도 기억나지 않나요?</translation>
    </message>
    <message id="unlock.resetLink">
        <source>Reset app and start over</source>
        <translation>앱 초기화 후 다시 시작</translation>
    </message>
    <message id="reset.title">
        <source>Reset the app?</source>
        <translation>앱을 초기화할까요?</translation>
    </message>
    <message id="reset.warning">
        <source>All notes, files, rules and settings are permanently deleted and cannot be recovered.</source>
        <translation>모든 메모, 파일, 규칙과 설정이 영구적으로 삭제되며 복구할 수 없습니다.</translation>
    </message>
    <message id="reset.cloudNote">
        <source>If cloud auto-backup is on, the encrypted backup in the cloud will remain.</source>
        <translation>클라우드 자동 백업이 켜져 있으면 클라우드의 암호화된 백업은 남아 있습니다.</translation>
    </message>
    <message id="reset.instruction">
        <source>To continue, type "%1" below.</source>
        <translation>계속하려면 아래에 "%1"를 입력하세요.</translation>
    </message>
    <message id="reset.word">
        <source>DELETE</source>
        <translation>초기화</translation>
    </message>
    <message id="reset.confirm">
        <source>Permanently delete</source>
        <translation>영구 삭제</translation>
    </message>
    <message id="reset.done">
        <source>Reset complete. Start fresh.</source>
        <translation>초기화가 완료되었습니다. 새로 시작하세요.</translation>
    </message>
    <message id="restore.wrongPassword">
        <source>Wrong backup password</source>
        <translation>백업 비밀번호가 틀렸습니다</translation>
    </message>
    <message id="restore.unreadable">
        <source>Couldn't read the file</source>
        <translation>파일을 읽을 수 없습니다</translation>
    </message>
    <message id="restore.failed">
        <source>Restore failed: %1</source>
        <translation>복원 실패: %1</translation>
    </message>
    <message id="home.tab.notes">
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message id="home.tab.schedule">
        <source>Schedule</source>
        <translation>일정</translation>
    </message>
    <message id="home.tab.archive">
        <source>Archive</source>
        <translation>보관함</translation>
    </message>
    <message id="home.tab.settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="home.guide.notes">
        <source>Stores your site IDs, sign-up methods (Gmail, Facebook, Apple, Naver, Kakao, etc.), and password hints.</source>
        <translation>사이트 아이디, 가입 방법(Gmail, Facebook, Apple, 네이버, 카카오 등), 비밀번호 힌트를 저장해요.</translation>
    </message>
    <message id="home.guide.schedule">
        <source>Saves birthdays, anniversaries, and due dates.</source>
        <translation>생일, 기념일, 만기일을 저장해요.</translation>
    </message>
    <message id="home.guide.archive">
        <source>Keeps sign-up confirmation screenshots, application documents, and more.</source>
        <translation>가입 완료 화면 캡처, 신청 서류 등을 보관해요.</translation>
    </message>
    <message id="home.localVault">
        <source>Local vault</source>
        <translation>로컬 보관함</translation>
    </message>
    <message id="home.lock">
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message id="language.systemDefault">
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="passphrase.minLength" numerus="yes">
        <source>Enter at least %n characters</source>
        <translation>
            <numerusform>%n자 이상 입력하세요</numerusform>
        </translation>
    </message>
    <message id="passphrase.enterMasterTitle">
        <source>Enter master password</source>
        <translation>마스터 비밀번호 입력</translation>
    </message>
    <message id="passphrase.firstRunRestoreMessage">
        <source>Enter the master password of the retained backup.</source>
        <translation>보관해 둔 백업의 마스터 비밀번호를 입력하세요.</translation>
    </message>
    <message id="passphrase.currentMasterTitle">
        <source>Current master password</source>
        <translation>현재 마스터 비밀번호</translation>
    </message>
    <message id="passphrase.currentMasterMessage">
        <source>Enter your current password to change it.</source>
        <translation>변경하려면 현재 비밀번호를 입력하세요.</translation>
    </message>
    <message id="passphrase.newMasterTitle">
        <source>New master password</source>
        <translation>새 마스터 비밀번호</translation>
    </message>
    <message id="passphrase.newMasterMessage">
        <source>Enter a new password (8+ characters).</source>
        <translation>새 비밀번호를 입력하세요(8자 이상).</translation>
    </message>
    <message id="passphrase.setBackupTitle">
        <source>Set backup password</source>
        <translation>백업 비밀번호 설정</translation>
    </message>
    <message id="passphrase.setBackupMessage">
        <source>This password encrypts the backup file. You'll need it to restore, so keep it safe. (It can differ from your master password.)</source>
        <translation>이 비밀번호로 백업 파일을 암호화합니다. 복원할 때 필요하니 안전하게 보관하세요. (마스터 비밀번호와 달라도 됩니다.)</translation>
    </message>
    <message id="passphrase.restoreAuthTitle">
        <source>Restore authentication</source>
        <translation>복원 인증</translation>
    </message>
    <message id="passphrase.restoreAuthMessage">
        <source>Enter the backup password you used when creating the backup.</source>
        <translation>백업을 만들 때 사용한 백업 비밀번호를 입력하세요.</translation>
    </message>
    <message id="passphrase.exportAttachmentsMessage">
        <source>Attachments will be decrypted and exported. Enter your master password.</source>
        <translation>첨부파일을 복호화하여 내보냅니다. 마스터 비밀번호를 입력하세요.</translation>
    </message>
    <message id="passphrase.keepDataMessage">
        <source>The retained backup is encrypted with your master password.</source>
        <translation>보관되는 백업은 마스터 비밀번호로 암호화됩니다.</translation>
    </message>
    <message id="passphrase.autoBackupMessage">
        <source>Auto backups are encrypted with your master password. Enter it to confirm.</source>
        <translation>자동 백업은 마스터 비밀번호로 암호화됩니다. 확인을 위해 입력하세요.</translation>
    </message>
    <message id="hintError.empty">
        <source>Please enter a password hint.</source>
        <translation>비밀번호 힌트를 입력하세요.</translation>
    </message>
    <message id="hintError.invalidChars">
        <source>The hint can't contain digits or symbols (letters only).</source>
        <translation>힌트에는 숫자나 기호를 쓸 수 없습니다(문자만 가능).</translation>
    </message>
    <message id="hintError.tooShortKo">
        <source>Please make the hint at least 4 characters.</source>
        <translation>힌트를 4자 이상으로 입력하세요.</translation>
    </message>
    <message id="hintError.tooShortEn">
        <source>Please make the hint at least 6 characters.</source>
        <translation>힌트를 6자 이상으로 입력하세요.</translation>
    </message>
    <message id="fileError.badFormatPhoto">
        <source>Images must be jpg or png</source>
        <translation>이미지는 jpg 또는 png만 가능합니다</translation>
    </message>
    <message id="fileError.badFormat">
        <source>Unsupported format (pdf, jpg, png, zip, rar only)</source>
        <translation>지원하지 않는 형식입니다 (pdf, jpg, png, zip, rar만 가능)</translation>
    </message>
    <message id="fileError.tooLarge">
        <source>Exceeds the %1MB limit</source>
        <translation>%1MB 제한을 초과합니다</translation>
    </message>
    <message id="eventKind.birthday">
        <source>Birthday</source>
        <translation>생일</translation>
    </message>
    <message id="eventKind.anniversary">
        <source>Anniversary</source>
        <translation>기념일</translation>
    </message>
    <message id="eventKind.expiry">
        <source>Due date</source>
        <translation>만기일</translation>
    </message>
    <message id="field.title">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="field.site">
        <source>Site</source>
        <translation>사이트</translation>
    </message>
    <message id="field.userId">
        <source>Login ID</source>
        <translation>로그인 아이디</translation>
    </message>
    <message id="field.password">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="field.note">
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message id="field.attachments">
        <source>Attachments</source>
        <translation>첨부파일</translation>
    </message>
    <message id="field.images">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="field.date">
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message id="field.category">
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <!-- the application's start-up, unlock and home screens -->
    <message id="setup.failed">
        <source>Setup failed: %1</source>
        <translation>설정하지 못했습니다: %1</translation>
    </message>
    <message id="unlock.failed">
        <source>Unlock failed: %1</source>
        <translation>잠금을 해제하지 못했습니다: %1</translation>
    </message>
    <message id="licenses.title">
        <source>Open-source licenses</source>
        <translation>오픈소스 라이선스</translation>
    </message>
    <message id="licenses.version">
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message id="common.back">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="dialogs.date.title">
        <source>Select date</source>
        <translation>날짜 선택</translation>
    </message>
    <message id="dialogs.date.previousMonth">
        <source>Previous month</source>
        <translation>이전 달</translation>
    </message>
    <message id="dialogs.date.nextMonth">
        <source>Next month</source>
        <translation>다음 달</translation>
    </message>
    <message id="dialogs.date.month">
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message id="dialogs.date.year">
        <source>Year</source>
        <translation>연도</translation>
    </message>
    <message id="dialogs.file.supported">
        <source>Supported files: %1</source>
        <translation>지원되는 파일: %1</translation>
    </message>
    <message id="dialogs.folder.title">
        <source>Choose a folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message id="dialogs.save.cannotWrite">
        <source>Can't save to %1. Choose another folder.</source>
        <translation>%1에 저장할 수 없습니다. 다른 폴더를 선택하세요.</translation>
    </message>
    <message id="dialogs.photo.gallery">
        <source>Choose from gallery</source>
        <translation>갤러리에서 선택</translation>
    </message>
    <message id="dialogs.photo.camera">
        <source>Take a photo</source>
        <translation>사진 촬영</translation>
    </message>
    <message id="dialogs.unavailable">
        <source>This dialog could not be opened.</source>
        <translation>이 대화상자를 열 수 없습니다.</translation>
    </message>
    <message id="failure.os.diskFull">
        <source>the disk is full</source>
        <translation>디스크 공간이 부족합니다</translation>
    </message>
    <message id="failure.os.permission">
        <source>permission denied</source>
        <translation>권한이 없습니다</translation>
    </message>
    <message id="failure.os.readOnly">
        <source>the disk is read-only</source>
        <translation>읽기 전용 디스크입니다</translation>
    </message>
    <message id="failure.os.missing">
        <source>it does not exist</source>
        <translation>존재하지 않습니다</translation>
    </message>
    <message id="failure.os.io">
        <source>the disk reported an error</source>
        <translation>디스크에서 오류가 발생했습니다</translation>
    </message>
    <message id="failure.file">
        <source>A file operation failed: %1</source>
        <translation>파일 작업에 실패했습니다: %1</translation>
    </message>
    <message id="failure.fileRead">
        <source>Couldn't read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message id="failure.fileWrite">
        <source>Couldn't write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message id="failure.csv.tooLarge">
        <source>The file is larger than %1 MB.</source>
        <translation>파일이 %1MB보다 큽니다.</translation>
    </message>
    <message id="failure.csv.tooManyRows">
        <source>The file has more than %1 rows.</source>
        <translation>파일의 행이 %1개를 넘습니다.</translation>
    </message>
    <message id="failure.csv.cellTooLong">
        <source>Row %1 has a cell longer than %2 characters.</source>
        <translation>%1행에 %2자보다 긴 칸이 있습니다.</translation>
    </message>
    <message id="failure.csv.unterminatedQuote">
        <source>Line %1: a quoted cell is never closed.</source>
        <translation>%1번째 줄: 따옴표로 시작한 칸이 닫히지 않았습니다.</translation>
    </message>
    <message id="failure.csv.badUtf8">
        <source>Line %1: the text is not valid UTF-8.</source>
        <translation>%1번째 줄: 올바른 UTF-8 텍스트가 아닙니다.</translation>
    </message>
    <message id="failure.notBackup">
        <source>This is not a Quorin backup file.</source>
        <translation>Quorin 백업 파일이 아닙니다.</translation>
    </message>
    <message id="failure.backupUnreadable">
        <source>The file can't be read as a backup.</source>
        <translation>파일을 백업으로 읽을 수 없습니다.</translation>
    </message>
    <message id="failure.decryption">
        <source>Wrong password or damaged data.</source>
        <translation>비밀번호가 틀렸거나 데이터가 손상되었습니다.</translation>
    </message>
    <message id="failure.keychain">
        <source>The system keychain is not available: %1</source>
        <translation>시스템 키체인을 사용할 수 없습니다: %1</translation>
    </message>
    <message id="failure.preferencesRead">
        <source>The app's settings couldn't be read from %1.</source>
        <translation>앱 설정을 %1에서 읽을 수 없습니다.</translation>
    </message>
    <message id="failure.preferencesSave">
        <source>The app's settings couldn't be saved to %1.</source>
        <translation>앱 설정을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message id="failure.memory">
        <source>Not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message id="failure.unknown">
        <source>Something went wrong.</source>
        <translation>문제가 발생했습니다.</translation>
    </message>
    <message id="settings.csvUnreadableBecause">
        <source>Could not read the CSV file: %1</source>
        <translation>CSV 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message id="settings.restoreCancelled">
        <source>Restore cancelled</source>
        <translation>복원을 취소했습니다</translation>
    </message>
    <message id="settings.restoring">
        <source>Opening the backup…</source>
        <translation>백업을 여는 중…</translation>
    </message>
    <message id="settings.csvCountsLine">
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message id="attachments.noOpener">
        <source>No application on this computer opens %1 files. Export the file to open it elsewhere.</source>
        <translation>이 컴퓨터에는 %1 파일을 여는 앱이 없습니다. 파일을 내보내서 다른 곳에서 여세요.</translation>
    </message>
    <message id="settings.csvRowCount" numerus="yes">
        <source>%n rows</source>
        <translation>
            <numerusform>%n행</numerusform>
        </translation>
    </message>
    <message id="settings.csvValidCount" numerus="yes">
        <source>%n valid</source>
        <translation>
            <numerusform>유효 %n</numerusform>
        </translation>
    </message>
    <message id="settings.csvErrorCount" numerus="yes">
        <source>%n errors</source>
        <translation>
            <numerusform>오류 %n</numerusform>
        </translation>
    </message>
</context>
</TS>
