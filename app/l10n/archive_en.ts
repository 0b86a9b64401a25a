<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name></name>
    <message id="archiveList.title">
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message id="archiveList.searchHint">
        <source>Search title, description</source>
        <translation>Search title, description</translation>
    </message>
    <message id="archiveList.clearSearch">
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message id="archiveList.info">
        <source>Store sign-up screenshots, contracts, and documents. Up to 10MB per file · only 5 formats: PDF / JPG / PNG / ZIP / RAR.</source>
        <translation>Store sign-up screenshots, contracts, and documents. Up to 10MB per file · only 5 formats: PDF / JPG / PNG / ZIP / RAR.</translation>
    </message>
    <message id="archiveList.type.all">
        <source>All</source>
        <translation>All</translation>
    </message>
    <message id="archiveList.type.images">
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message id="archiveList.type.documents">
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message id="archiveList.type.archives">
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message id="archiveList.count.results">
        <source>%1 results</source>
        <translation>%1 results</translation>
    </message>
    <message id="archiveList.count.total">
        <source>%1 total</source>
        <translation>%1 total</translation>
    </message>
    <message id="archiveList.noItems">
        <source>No items saved</source>
        <translation>No items saved</translation>
    </message>
    <message id="archiveList.attachments">
        <source>Attachments %1</source>
        <translation>Attachments %1</translation>
    </message>
    <message id="archiveList.add">
        <source>New archive item</source>
        <translation>New archive item</translation>
    </message>
    <message id="archiveList.prefsFailed">
        <source>Couldn't save the list setting: %1</source>
        <translation>Couldn't save the list setting: %1</translation>
    </message>
    <message id="archive.addTitle">
        <source>Add archive item</source>
        <translation>Add archive item</translation>
    </message>
    <message id="archive.editTitle">
        <source>Edit archive item</source>
        <translation>Edit archive item</translation>
    </message>
    <message id="archive.delete">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="archive.save">
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message id="archive.titleLabel">
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message id="archive.attachmentsLabel">
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message id="archive.descriptionLabel">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="archive.categoryLabel">
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message id="archive.chooseFiles">
        <source>Tap to choose files</source>
        <translation>Tap to choose files</translation>
    </message>
    <message id="archive.titleMissing">
        <source>Enter a title</source>
        <translation>Enter a title</translation>
    </message>
    <message id="archive.deleteTitle">
        <source>Delete?</source>
        <translation>Delete?</translation>
    </message>
    <message id="archive.deleteMessage">
        <source>Delete "%1"?</source>
        <translation>Delete "%1"?</translation>
    </message>
    <message id="archive.saveFailed">
        <source>Couldn't save the item: %1</source>
        <translation>Couldn't save the item: %1</translation>
    </message>
    <message id="archive.deleteFailed">
        <source>Couldn't delete the item: %1</source>
        <translation>Couldn't delete the item: %1</translation>
    </message>
    <message id="archive.deletedMeanwhile">
        <source>This item was deleted meanwhile. Your text is still here.</source>
        <translation>This item was deleted meanwhile. Your text is still here.</translation>
    </message>
    <message id="archive.pickFailed">
        <source>Couldn't read the files: %1</source>
        <translation>Couldn't read the files: %1</translation>
    </message>
    <message id="archive.locked">
        <source>The vault is locked.</source>
        <translation>The vault is locked.</translation>
    </message>
</context>
</TS>
