<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="archiveList.title">
        <source>Archive</source>
        <translation>보관함</translation>
    </message>
    <message id="archiveList.searchHint">
        <source>Search title, description</source>
        <translation>제목, 설명 검색</translation>
    </message>
    <message id="archiveList.clearSearch">
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message id="archiveList.info">
        <source>Store sign-up screenshots, contracts, and documents. Up to 10MB per file · only 5 formats: PDF / JPG / PNG / ZIP / RAR.</source>
        <translation>가입 화면 캡처, 계약서, 서류를 보관하세요. 파일당 최대 10MB · 5가지 형식만: PDF / JPG / PNG / ZIP / RAR.</translation>
    </message>
    <message id="archiveList.type.all">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="archiveList.type.images">
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message id="archiveList.type.documents">
        <source>Documents</source>
        <translation>문서</translation>
    </message>
    <message id="archiveList.type.archives">
        <source>Archives</source>
        <translation>압축파일</translation>
    </message>
    <message id="archiveList.count.results">
        <source>%1 results</source>
        <translation>검색결과 %1건</translation>
    </message>
    <message id="archiveList.count.total">
        <source>%1 total</source>
        <translation>전체 %1건</translation>
    </message>
    <message id="archiveList.noItems">
        <source>No items saved</source>
        <translation>저장된 항목이 없습니다</translation>
    </message>
    <message id="archiveList.attachments">
        <source>Attachments %1</source>
        <translation>첨부 %1</translation>
    </message>
    <message id="archiveList.add">
        <source>New archive item</source>
        <translation>새 보관 항목</translation>
    </message>
    <message id="archiveList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>목록 설정을 저장하지 못했습니다: %1</translation>
    </message>
    <message id="archive.addTitle">
        <source>Add archive item</source>
        <translation>보관 항목 추가</translation>
    </message>
    <message id="archive.editTitle">
        <source>Edit archive item</source>
        <translation>보관 항목 편집</translation>
    </message>
    <message id="archive.delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="archive.save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="archive.titleLabel">
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message id="archive.attachmentsLabel">
        <source>Attachments</source>
        <translation>첨부파일</translation>
    </message>
    <message id="archive.descriptionLabel">
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message id="archive.categoryLabel">
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message id="archive.chooseFiles">
        <source>Tap to choose files</source>
        <translation>눌러서 파일 선택</translation>
    </message>
    <message id="archive.titleMissing">
        <source>Enter a title</source>
        <translation>제목을 입력하세요</translation>
    </message>
    <message id="archive.deleteTitle">
        <source>Delete?</source>
        <translation>삭제할까요?</translation>
    </message>
    <message id="archive.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>"%1"을(를) 삭제할까요?</translation>
    </message>
    <message id="archive.saveFailed">
        <source>Couldn't save the item: %1</source>
        <translation>항목을 저장하지 못했습니다: %1</translation>
    </message>
    <message id="archive.deleteFailed">
        <source>Couldn't delete the item: %1</source>
        <translation>항목을 삭제하지 못했습니다: %1</translation>
    </message>
    <message id="archive.deletedMeanwhile">
        <source>This item was deleted meanwhile. Your text is still here.</source>
        <translation>그 사이에 이 항목이 삭제되었습니다. 입력한 내용은 그대로 있습니다.</translation>
    </message>
    <message id="archive.pickFailed">
        <source>Couldn't read the files: %1</source>
        <translation>파일을 읽지 못했습니다: %1</translation>
    </message>
    <message id="archive.locked">
        <source>The vault is locked.</source>
        <translation>보관소가 잠겨 있습니다.</translation>
    </message>
</context>
</TS>
