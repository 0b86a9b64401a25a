<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="settings.title">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="settings.general">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="settings.language.system">
        <source>System default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message id="settings.hideGuide">
        <source>Don't show guides</source>
        <translation>가이드 표시 안 함</translation>
    </message>
    <message id="settings.lunar">
        <source>Lunar dates on calendar</source>
        <translation>달력에 음력 표시</translation>
    </message>
    <message id="settings.lunarSubtitle">
        <source>Show lunar dates in the schedule calendar</source>
        <translation>일정 달력에 음력 날짜를 표시합니다</translation>
    </message>
    <message id="settings.security">
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message id="settings.biometric">
        <source>Biometric unlock</source>
        <translation>생체 인증 잠금 해제</translation>
    </message>
    <message id="settings.biometricAvailable">
        <source>Unlock quickly with device biometrics</source>
        <translation>기기 생체 인증으로 빠르게 잠금 해제</translation>
    </message>
    <message id="settings.biometricUnavailable">
        <source>This device doesn't support biometrics</source>
        <translation>이 기기는 생체 인증을 지원하지 않습니다</translation>
    </message>
    <message id="settings.biometricReason">
        <source>Register biometrics</source>
        <translation>생체 인증 등록</translation>
    </message>
    <message id="settings.biometricFailed">
        <source>Couldn't register biometrics</source>
        <translation>생체 인증을 등록하지 못했습니다</translation>
    </message>
    <message id="settings.biometricOffFailed">
        <source>Couldn't turn off biometric unlock: %1</source>
        <translation>생체 인증 잠금 해제를 끄지 못했습니다: %1</translation>
    </message>
    <message id="settings.changePassword">
        <source>Change master password</source>
        <translation>마스터 비밀번호 변경</translation>
    </message>
    <message id="settings.wrongCurrentPassword">
        <source>Current password is incorrect</source>
        <translation>현재 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message id="settings.verifyFailed">
        <source>Couldn't check the password: %1</source>
        <translation>비밀번호를 확인하지 못했습니다: %1</translation>
    </message>
    <message id="settings.changeFailed">
        <source>Change failed: %1</source>
        <translation>변경 실패: %1</translation>
    </message>
    <message id="settings.passwordChanged">
        <source>Master password changed</source>
        <translation>마스터 비밀번호가 변경되었습니다</translation>
    </message>
    <message id="settings.autoBackupPasswordNotStored">
        <source>The automatic backup could not store the new password (%1). Turn it off and on again to enter it.</source>
        <translation>자동 백업이 새 비밀번호를 저장하지 못했습니다(%1). 자동 백업을 껐다 켜서 다시 입력하세요.</translation>
    </message>
    <message id="settings.editHint">
        <source>Edit password hint</source>
        <translation>비밀번호 힌트 수정</translation>
    </message>
    <message id="settings.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="settings.hintReadFailed">
        <source>Couldn't read the password hint: %1</source>
        <translation>비밀번호 힌트를 읽지 못했습니다: %1</translation>
    </message>
    <message id="settings.hintSaveFailed">
        <source>Couldn't save the password hint: %1</source>
        <translation>비밀번호 힌트를 저장하지 못했습니다: %1</translation>
    </message>
    <message id="settings.hintSaved">
        <source>Password hint saved</source>
        <translation>비밀번호 힌트가 저장되었습니다</translation>
    </message>
    <message id="settings.passwordRule">
        <source>Password rule</source>
        <translation>비밀번호 규칙</translation>
    </message>
    <message id="settings.passwordRuleSubtitle">
        <source>Set your own rule to get password suggestions</source>
        <translation>나만의 규칙을 정해 비밀번호 추천을 받으세요</translation>
    </message>
    <message id="settings.twoFactor">
        <source>Two-factor auth</source>
        <translation>2단계 인증</translation>
    </message>
    <message id="settings.twoFactorSubtitle">
        <source>Required to view passwords in plain text</source>
        <translation>비밀번호를 평문으로 볼 때 필요합니다</translation>
    </message>
    <message id="settings.autoLock">
        <source>Auto-lock</source>
        <translation>자동 잠금</translation>
    </message>
    <message id="settings.autoLock.off">
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message id="settings.autoLock.immediately">
        <source>Immediately</source>
        <translation>즉시</translation>
    </message>
    <message id="settings.autoLock.after">
        <source>After %1 min</source>
        <translation>%1분 후</translation>
    </message>
    <message id="settings.lock">
        <source>Lock</source>
        <translation>잠금</translation>
    </message>
    <message id="settings.prefsFailed">
        <source>Couldn't save the setting: %1</source>
        <translation>설정을 저장하지 못했습니다: %1</translation>
    </message>
    <message id="settings.backupRestore">
        <source>Backup &amp; restore</source>
        <translation>백업 및 복원</translation>
    </message>
    <message id="settings.exportBackup">
        <source>Export encrypted backup</source>
        <translation>암호화 백업 내보내기</translation>
    </message>
    <message id="settings.exportBackupSubtitle">
        <source>Create a .quorin file to save to iCloud, Google Drive, etc.</source>
        <translation>iCloud, 구글 드라이브 등에 저장할 .quorin 파일을 만듭니다</translation>
    </message>
    <message id="settings.backupSaved">
        <source>Backup saved.</source>
        <translation>백업이 저장되었습니다.</translation>
    </message>
    <message id="settings.backupFailed">
        <source>Backup failed: %1</source>
        <translation>백업 실패: %1</translation>
    </message>
    <message id="settings.shareText">
        <source>Quorin encrypted backup</source>
        <translation>쿼린? 암호화 백업</translation>
    </message>
    <message id="settings.backupCopyShown">
        <source>%1. The backup was put in %2 instead, in the folder that opened. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1. 대신 백업을 %2에 두었고, 그 폴더가 열렸습니다. 앱이 잠기기 전에 다른 곳으로 옮기세요. 잠기면 삭제됩니다.</translation>
    </message>
    <message id="settings.backupCopyKept">
        <source>%1. The backup was put in %2 instead. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>%1. 대신 백업을 %2에 두었습니다. 앱이 잠기기 전에 다른 곳으로 옮기세요. 잠기면 삭제됩니다.</translation>
    </message>
    <message id="settings.backupCopyOnly">
        <source>The save dialog couldn't be shown. The backup was put in %1. Move it elsewhere before the app locks: locking deletes it.</source>
        <translation>저장 대화상자를 열 수 없습니다. 백업을 %1에 두었습니다. 앱이 잠기기 전에 다른 곳으로 옮기세요. 잠기면 삭제됩니다.</translation>
    </message>
    <message id="settings.backupInsideAppFolders">
        <source>Save the backup outside the app's own folders, which the erase deletes (%1)</source>
        <translation>초기화로 삭제되는 앱 폴더 밖에 백업을 저장하세요(%1)</translation>
    </message>
    <message id="settings.backupUnreadable">
        <source>The saved backup cannot be read back: %1</source>
        <translation>저장한 백업을 다시 읽을 수 없습니다: %1</translation>
    </message>
    <message id="settings.backupDiffers">
        <source>The saved backup differs from what was written</source>
        <translation>저장한 백업이 기록한 내용과 다릅니다</translation>
    </message>
    <message id="settings.backupMismatch">
        <source>The saved backup does not hold the current data</source>
        <translation>저장한 백업에 현재 데이터가 들어 있지 않습니다</translation>
    </message>
    <message id="settings.restore">
        <source>Restore from backup</source>
        <translation>백업에서 복원</translation>
    </message>
    <message id="settings.restoreSubtitle">
        <source>Load a .quorin file from another device (replaces current data)</source>
        <translation>다른 기기의 .quorin 파일을 불러옵니다(현재 데이터를 대체)</translation>
    </message>
    <message id="settings.restoreQuestion">
        <source>Restoring replaces all current data on this device with the backup. Continue?</source>
        <translation>복원하면 이 기기의 현재 데이터가 모두 백업으로 대체됩니다. 계속할까요?</translation>
    </message>
    <message id="settings.continue">
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message id="settings.restoreComplete">
        <source>Restore complete</source>
        <translation>복원이 완료되었습니다</translation>
    </message>
    <message id="settings.exportAttachments">
        <source>Export all attachments</source>
        <translation>모든 첨부 파일 내보내기</translation>
    </message>
    <message id="settings.exportAttachmentsSubtitle">
        <source>Save every attachment to a folder as its original file</source>
        <translation>모든 첨부 파일을 원본 파일로 폴더에 저장합니다</translation>
    </message>
    <message id="settings.noAttachments">
        <source>No attachments to export</source>
        <translation>내보낼 첨부 파일이 없습니다</translation>
    </message>
    <message id="settings.unencryptedTitle">
        <source>Saved unencrypted</source>
        <translation>암호화되지 않은 채로 저장됩니다</translation>
    </message>
    <message id="settings.unencryptedMessage">
        <source>Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done.</source>
        <translation>내보낸 파일은 암호화되지 않은 원본입니다. 다른 사람이 접근할 수 없는 곳에 저장하고, 다 쓰면 삭제하세요.</translation>
    </message>
    <message id="settings.exportCount">
        <source>Export %1</source>
        <translation>%1개 내보내기</translation>
    </message>
    <message id="settings.folderUnavailable">
        <source>Can't access the folder</source>
        <translation>폴더에 접근할 수 없습니다</translation>
    </message>
    <message id="settings.exporting">
        <source>Exporting… %1/%2</source>
        <translation>내보내는 중… %1/%2</translation>
    </message>
    <message id="settings.exportedWithFailures">
        <source>%1 exported · %2 failed</source>
        <translation>%1개 내보냄 · %2개 실패</translation>
    </message>
    <message id="settings.exported">
        <source>Exported %1 files</source>
        <translation>파일 %1개를 내보냈습니다</translation>
    </message>
    <message id="settings.exportFailed">
        <source>Export failed: %1</source>
        <translation>내보내기 실패: %1</translation>
    </message>
    <message id="settings.importCsv">
        <source>Bulk import notes (CSV)</source>
        <translation>메모 일괄 가져오기(CSV)</translation>
    </message>
    <message id="settings.importCsvSubtitle">
        <source>Add notes from a CSV file all at once</source>
        <translation>CSV 파일에서 메모를 한 번에 추가합니다</translation>
    </message>
    <message id="settings.importFailed">
        <source>Import failed: %1</source>
        <translation>가져오기 실패: %1</translation>
    </message>
    <message id="settings.csvNoRows">
        <source>No valid rows to import</source>
        <translation>가져올 유효한 행이 없습니다</translation>
    </message>
    <message id="settings.csvErrors">
        <source>Errors</source>
        <translation>오류</translation>
    </message>
    <message id="settings.csvPlaintextWarning">
        <source>The CSV may contain plaintext passwords. Securely delete the source file after import.</source>
        <translation>CSV에 평문 비밀번호가 들어 있을 수 있습니다. 가져온 뒤 원본 파일을 안전하게 삭제하세요.</translation>
    </message>
    <message id="settings.importCount">
        <source>Import %1</source>
        <translation>%1개 가져오기</translation>
    </message>
    <message id="settings.imported">
        <source>Imported %1 memo(s)</source>
        <translation>메모 %1개를 가져왔습니다</translation>
    </message>
    <message id="settings.fileType.backup">
        <source>Quorin backup (*.quorin)</source>
        <translation>쿼린 백업 (*.quorin)</translation>
    </message>
    <message id="settings.fileType.csv">
        <source>CSV file (*.csv)</source>
        <translation>CSV 파일 (*.csv)</translation>
    </message>
    <message id="settings.downloadSample">
        <source>Download sample</source>
        <translation>샘플 다운로드</translation>
    </message>
    <message id="settings.sampleSaved">
        <source>Sample saved (fill in from row 2)</source>
        <translation>샘플이 저장되었습니다(2행부터 채우세요)</translation>
    </message>
    <message id="settings.sampleFailed">
        <source>Couldn't save the sample: %1</source>
        <translation>샘플을 저장하지 못했습니다: %1</translation>
    </message>
    <message id="settings.erase">
        <source>Reset / erase app</source>
        <translation>앱 초기화 / 삭제</translation>
    </message>
    <message id="settings.eraseSubtitle">
        <source>Keep data &amp; erase, or erase everything</source>
        <translation>데이터를 보관하고 삭제하거나 모두 삭제합니다</translation>
    </message>
    <message id="settings.eraseQuestion">
        <source>How do you want to erase?</source>
        <translation>어떻게 삭제할까요?</translation>
    </message>
    <message id="settings.keepData">
        <source>Keep data &amp; erase</source>
        <translation>데이터 보관 후 삭제</translation>
    </message>
    <message id="settings.keepDataSubtitle">
        <source>Save a backup first; restore after reinstall with your master password</source>
        <translation>먼저 백업을 저장하고, 다시 설치한 뒤 마스터 비밀번호로 복원합니다</translation>
    </message>
    <message id="settings.keepDataDone">
        <source>Backup saved. Resetting the app now.</source>
        <translation>백업이 저장되었습니다. 지금 앱을 초기화합니다.</translation>
    </message>
    <message id="settings.wipe">
        <source>Erase everything</source>
        <translation>모두 삭제</translation>
    </message>
    <message id="settings.wipeSubtitle">
        <source>Permanently delete all data and keys (cannot be undone)</source>
        <translation>모든 데이터와 키를 영구 삭제합니다(되돌릴 수 없음)</translation>
    </message>
    <message id="settings.wipeQuestion">
        <source>Permanently erase ALL data? This cannot be undone.</source>
        <translation>모든 데이터를 영구 삭제할까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message id="settings.eraseFailed">
        <source>Erase failed: %1</source>
        <translation>삭제 실패: %1</translation>
    </message>
</context>
</TS>
