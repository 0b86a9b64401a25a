import QtQuick
import QtQuick.Layouts
import Quorin

// The photo section: kept photos (tap to preview), then the ones picked now, then the add tile.
EditorPanel {
    id: root

    required property MemoEditState editor

    title: qsTrId("memo.section.photo")
    note: qsTrId("attachments.photoNote")

    Flow {
        Layout.fillWidth: true
        spacing: 8

        KeyedRepeater {
            model: root.editor.photos
            delegate: AttachmentThumb {
                required property var modelData
                required property int index
                objectName: "photoTile" + index
                removeName: "photoRemove" + index
                source: modelData.url
                unreadable: modelData.unreadable
                tappable: !modelData.pending
                onTapped: root.editor.openAttachment(modelData.key)
                onRemoveRequested: root.editor.removeAttachment(modelData.key)
            }
        }
        AddPhotoTile {
            objectName: "addPhotoTile"
            onClicked: root.editor.addPhoto()
        }
    }
}
