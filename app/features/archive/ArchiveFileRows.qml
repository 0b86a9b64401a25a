import QtQuick
import QtQuick.Layouts
import Quorin

// The archive editor's file rows (kept files, then picked ones) and the button that picks more.
ColumnLayout {
    id: root

    required property ArchiveEditScreenState editor

    spacing: 8

    Repeater {
        model: root.editor.files
        delegate: FileChip {
            required property var modelData
            objectName: "fileRow:" + modelData.name
            namePrefix: "file:" + modelData.name + ":"
            Layout.fillWidth: true
            ext: modelData.ext
            fileName: modelData.name
            sizeText: modelData.size
            openable: modelData.tappable
            exportable: true
            onOpenRequested: root.editor.openAttachment(modelData.key)
            onExportRequested: root.editor.exportAttachment(modelData.key)
            onRemoveRequested: root.editor.removeAttachment(modelData.key)
        }
    }

    OutlinedButton {
        objectName: "chooseFilesButton"
        Layout.fillWidth: true
        Layout.topMargin: 4
        iconName: "upload"
        text: qsTrId("archive.chooseFiles")
        onClicked: root.editor.pickFiles()
    }
}
