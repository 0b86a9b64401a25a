import QtQuick
import QtQuick.Layouts
import Quorin

// The file section: kept files (open and export), then the ones picked now (remove only), and the
// button that picks more.
EditorPanel {
    id: root

    required property MemoEditState editor

    title: qsTrId("memo.section.file")
    note: qsTrId("attachments.fileNote")

    Text {
        Layout.fillWidth: true
        Layout.topMargin: -6
        text: qsTrId("attachments.fileFormats")
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 11
        color: QuorinTheme.secondaryText
    }
    Repeater {
        model: root.editor.files
        delegate: FileChip {
            required property var modelData
            required property int index
            Layout.fillWidth: true
            objectName: "fileChip" + index
            namePrefix: "fileChip" + index
            ext: modelData.ext
            fileName: modelData.fileName
            sizeText: modelData.sizeText
            openable: !modelData.pending
            exportable: !modelData.pending
            onOpenRequested: root.editor.openAttachment(modelData.key)
            onExportRequested: root.editor.exportAttachment(modelData.key)
            onRemoveRequested: root.editor.removeAttachment(modelData.key)
        }
    }
    OutlinedButton {
        objectName: "chooseFilesButton"
        Layout.fillWidth: true
        iconName: "attachFile"
        text: qsTrId("attachments.chooseFiles")
        onClicked: root.editor.pickFiles()
    }
}
