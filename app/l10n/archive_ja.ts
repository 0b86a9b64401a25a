<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="archiveList.title">
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message id="archiveList.searchHint">
        <source>Search title, description</source>
        <translation>タイトル・説明を検索</translation>
    </message>
    <message id="archiveList.clearSearch">
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message id="archiveList.info">
        <source>Store sign-up screenshots, contracts, and documents. Up to 10MB per file · only 5 formats: PDF / JPG / PNG / ZIP / RAR.</source>
        <translation>登録画面のスクリーンショット、契約書、書類を保管できます。1ファイル最大10MB・対応形式は5種類のみ: PDF / JPG / PNG / ZIP / RAR。</translation>
    </message>
    <message id="archiveList.type.all">
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message id="archiveList.type.images">
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message id="archiveList.type.documents">
        <source>Documents</source>
        <translation>書類</translation>
    </message>
    <message id="archiveList.type.archives">
        <source>Archives</source>
        <translation>圧縮ファイル</translation>
    </message>
    <message id="archiveList.count.results">
        <source>%1 results</source>
        <translation>検索結果 %1件</translation>
    </message>
    <message id="archiveList.count.total">
        <source>%1 total</source>
        <translation>全%1件</translation>
    </message>
    <message id="archiveList.noItems">
        <source>No items saved</source>
        <translation>保存された項目はありません</translation>
    </message>
    <message id="archiveList.attachments">
        <source>Attachments %1</source>
        <translation>添付 %1</translation>
    </message>
    <message id="archiveList.add">
        <source>New archive item</source>
        <translation>新しいアーカイブ項目</translation>
    </message>
    <message id="archiveList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>一覧の設定を保存できませんでした: %1</translation>
    </message>
    <message id="archive.addTitle">
        <source>Add archive item</source>
        <translation>アーカイブ項目を追加</translation>
    </message>
    <message id="archive.editTitle">
        <source>Edit archive item</source>
        <translation>アーカイブ項目を編集</translation>
    </message>
    <message id="archive.delete">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="archive.save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="archive.titleLabel">
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message id="archive.attachmentsLabel">
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message id="archive.descriptionLabel">
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message id="archive.categoryLabel">
        <source>Category</source>
        <translation>カテゴリ</translation>
    </message>
    <message id="archive.chooseFiles">
        <source>Tap to choose files</source>
        <translation>タップしてファイルを選択</translation>
    </message>
    <message id="archive.titleMissing">
        <source>Enter a title</source>
        <translation>タイトルを入力してください</translation>
    </message>
    <message id="archive.deleteTitle">
        <source>Delete?</source>
        <translation>削除しますか?</translation>
    </message>
    <message id="archive.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>「%1」を削除しますか?</translation>
    </message>
    <message id="archive.saveFailed">
        <source>Couldn't save the item: %1</source>
        <translation>項目を保存できませんでした: %1</translation>
    </message>
    <message id="archive.deleteFailed">
        <source>Couldn't delete the item: %1</source>
        <translation>項目を削除できませんでした: %1</translation>
    </message>
    <message id="archive.deletedMeanwhile">
        <source>This item was deleted meanwhile. Your text is still here.</source>
        <translation>この項目はその間に削除されました。入力内容はそのまま残っています。</translation>
    </message>
    <message id="archive.pickFailed">
        <source>Couldn't read the files: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message id="archive.locked">
        <source>The vault is locked.</source>
        <translation>保管庫はロックされています。</translation>
    </message>
</context>
</TS>
