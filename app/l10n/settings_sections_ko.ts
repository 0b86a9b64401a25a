<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="sections.autoBackup.status.running">
        <source>Backing up</source>
        <translation>백업 중</translation>
    </message>
    <message id="sections.autoBackup.status.ok">
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message id="sections.status.failed">
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message id="sections.autoBackup.status.noFolder">
        <source>Can't access the folder — choose it again</source>
        <translation>폴더에 접근할 수 없습니다 — 다시 선택하세요</translation>
    </message>
    <message id="sections.status.needsPassphrase">
        <source>Backup password required</source>
        <translation>백업 비밀번호가 필요합니다</translation>
    </message>
    <message id="sections.cloud.status.uploading">
        <source>Uploading…</source>
        <translation>업로드 중…</translation>
    </message>
    <message id="sections.cloud.status.ok">
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message id="sections.cloud.notConnected">
        <source>Not connected</source>
        <translation>연결되지 않음</translation>
    </message>
    <message id="sections.autoBackup.chooseFolderHint">
        <source>Choose a folder</source>
        <translation>폴더를 선택하세요</translation>
    </message>
    <message id="sections.autoBackup.lastRun">
        <source>Last auto backup: %1</source>
        <translation>마지막 자동 백업: %1</translation>
    </message>
    <message id="sections.autoBackup.notRunYet">
        <source>Not run yet</source>
        <translation>아직 실행되지 않음</translation>
    </message>
    <message id="sections.autoBackup.keeps">
        <source>Keeps the 15 most recent backups and deletes older ones</source>
        <translation>최근 백업 15개를 보관하고 오래된 백업은 삭제합니다</translation>
    </message>
    <message id="sections.autoBackup.switchFailed">
        <source>Couldn't change the automatic backup: %1</source>
        <translation>자동 백업 설정을 변경하지 못했습니다: %1</translation>
    </message>
    <message id="sections.autoBackup.wrongPassword">
        <source>Current password is incorrect</source>
        <translation>현재 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message id="sections.autoBackup.saved">
        <source>Backup saved.</source>
        <translation>백업이 저장되었습니다.</translation>
    </message>
    <message id="sections.cloud.connectFailed">
        <source>Couldn't connect the account</source>
        <translation>계정을 연결하지 못했습니다</translation>
    </message>
    <message id="sections.cloud.never">
        <source>Never</source>
        <translation>없음</translation>
    </message>
    <message id="sections.saveFailed">
        <source>Couldn't save the setting</source>
        <translation>설정을 저장하지 못했습니다</translation>
    </message>
    <message id="sections.cloud.enableTitle">
        <source>Enable cloud auto-backup</source>
        <translation>클라우드 자동 백업 켜기</translation>
    </message>
    <message id="sections.cloud.enableMessage">
        <source>Encrypted backup files will be uploaded to your own cloud (Google Drive). Quorin uses no server of its own, and data is transferred only in encrypted form. Continue?</source>
        <translation>암호화된 백업 파일이 내 클라우드(구글 드라이브)에 업로드됩니다. 쿼린은 자체 서버를 사용하지 않으며, 데이터는 암호화된 형태로만 전송됩니다. 계속할까요?</translation>
    </message>
    <message id="sections.cloud.enable">
        <source>Enable</source>
        <translation>켜기</translation>
    </message>
    <message id="sections.cloud.passphraseReadFailed">
        <source>Couldn't read the backup password: %1</source>
        <translation>백업 비밀번호를 읽지 못했습니다: %1</translation>
    </message>
    <message id="sections.cloud.disconnectFailed">
        <source>Couldn't disconnect the account: %1</source>
        <translation>계정 연결을 해제하지 못했습니다: %1</translation>
    </message>
    <message id="sections.cloud.passphraseStoreFailed">
        <source>Couldn't store the backup password: %1</source>
        <translation>백업 비밀번호를 저장하지 못했습니다: %1</translation>
    </message>
    <message id="sections.cloud.noBackups">
        <source>No backups in the cloud</source>
        <translation>클라우드에 백업이 없습니다</translation>
    </message>
    <message id="sections.cloud.restore">
        <source>Restore from cloud</source>
        <translation>클라우드에서 복원</translation>
    </message>
    <message id="sections.cloud.wrongPassword">
        <source>Wrong backup password</source>
        <translation>백업 비밀번호가 틀렸습니다</translation>
    </message>
    <message id="sections.cloud.restoreFailed">
        <source>Restore failed: %1</source>
        <translation>복원 실패: %1</translation>
    </message>
    <message id="sections.cloud.restored">
        <source>Restore complete</source>
        <translation>복원이 완료되었습니다</translation>
    </message>
    <message id="sections.zorrel.openFailed">
        <source>Couldn't open the browser</source>
        <translation>브라우저를 열지 못했습니다</translation>
    </message>
    <message id="sections.zorrel.startFailed">
        <source>Couldn't start the local server: %1</source>
        <translation>로컬 서버를 시작하지 못했습니다: %1</translation>
    </message>
    <message id="sections.zorrel.portBusy">
        <source>Port %1 is unavailable. Another program may be using it.</source>
        <translation>포트 %1을(를) 사용할 수 없습니다. 다른 프로그램이 사용 중일 수 있습니다.</translation>
    </message>
    <message id="sections.app.exit">
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message id="sections.app.exitMessage">
        <source>This locks the vault and quits the app. Continue?</source>
        <translation>보관함을 잠그고 앱을 종료합니다. 계속할까요?</translation>
    </message>
    <message id="sections.app.exitSubtitle">
        <source>Locks and quits the app</source>
        <translation>잠그고 앱을 종료합니다</translation>
    </message>
    <message id="sections.autoBackup.switch">
        <source>Auto backup (once a day)</source>
        <translation>자동 백업 (하루 한 번)</translation>
    </message>
    <message id="sections.autoBackup.switchSubtitle">
        <source>Saves to this device once a day when you unlock</source>
        <translation>하루 한 번 잠금 해제할 때 이 기기에 저장합니다</translation>
    </message>
    <message id="sections.autoBackup.folder">
        <source>Auto-backup folder</source>
        <translation>자동 백업 폴더</translation>
    </message>
    <message id="sections.autoBackup.chooseFolder">
        <source>Choose folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message id="sections.autoBackup.now">
        <source>Back up now</source>
        <translation>지금 백업</translation>
    </message>
    <message id="sections.cloud.notSetUp">
        <source>Desktop sign-in isn't set up yet in this build</source>
        <translation>이 빌드에는 데스크톱 로그인이 아직 설정되지 않았습니다</translation>
    </message>
    <message id="sections.cloud.switch">
        <source>Auto-backup</source>
        <translation>자동 백업</translation>
    </message>
    <message id="sections.cloud.switchSubtitle">
        <source>When on, uploads encrypted backups to your own cloud</source>
        <translation>켜면 암호화된 백업을 내 클라우드에 업로드합니다</translation>
    </message>
    <message id="sections.cloud.disconnect">
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message id="sections.cloud.connect">
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message id="sections.cloud.setPassword">
        <source>Set backup password</source>
        <translation>백업 비밀번호 설정</translation>
    </message>
    <message id="sections.cloud.uploadNow">
        <source>Upload now</source>
        <translation>지금 업로드</translation>
    </message>
    <message id="sections.zorrel.switch">
        <source>Zorrel local server</source>
        <translation>Zorrel 로컬 서버</translation>
    </message>
    <message id="sections.zorrel.running">
        <source>Running — open site shortcuts and copy IDs/passwords in your browser</source>
        <translation>실행 중 — 브라우저에서 사이트 바로가기를 열고 아이디/비밀번호를 복사하세요</translation>
    </message>
    <message id="sections.zorrel.stopped">
        <source>Off — data stays on this device only; nothing is sent to any server</source>
        <translation>꺼짐 — 데이터는 이 기기에만 있으며 어떤 서버로도 전송되지 않습니다</translation>
    </message>
    <message id="sections.zorrel.open">
        <source>Open Zorrel in browser</source>
        <translation>브라우저에서 Zorrel 열기</translation>
    </message>
    <message id="sections.zorrel.autoStart">
        <source>Start with the app</source>
        <translation>앱과 함께 시작</translation>
    </message>
    <message id="sections.about.productLine">
        <source>Local-only · no server · end-to-end encrypted</source>
        <translation>로컬 전용 · 서버 없음 · 종단 간 암호화</translation>
    </message>
    <message id="sections.about.mail">
        <source>Email the developer</source>
        <translation>개발자에게 이메일 보내기</translation>
    </message>
    <message id="sections.about.version">
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message id="sections.about.licenses">
        <source>Open-source licenses</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message id="sections.about.websiteTitle">
        <source>quorin.app</source>
        <translation>quorin.app</translation>
    </message>
    <message id="sections.about.websiteCaption">
        <source>News, help and downloads for Quorin</source>
        <translation>쿼린 소식, 도움말, 다운로드</translation>
    </message>
    <message id="sections.about.guideTitle">
        <source>User guide</source>
        <translation>사용 설명서</translation>
    </message>
    <message id="sections.about.guideCaption">
        <source>Backups, the browser vault and sign-in records, step by step</source>
        <translation>백업, 브라우저 금고, 로그인 기록을 단계별로 안내합니다</translation>
    </message>
</context>
</TS>
