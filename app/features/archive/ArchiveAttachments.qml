import QtQuick
import Quorin

// The archive editor's image tiles, two per row and square: kept images, then picked ones, then
// the add tile that opens the photo sheet. Tapping a picture opens its preview.
Item {
    id: root

    required property ArchiveEditScreenState editor

    readonly property real tileSize: Math.floor((width - 8) / 2)
    implicitWidth: 0
    implicitHeight: tiles.implicitHeight

    Grid {
        id: tiles
        width: root.width
        columns: 2
        spacing: 8

        KeyedRepeater {
            model: root.editor.images
            delegate: AttachmentThumb {
                required property var modelData
                objectName: "imageTile:" + modelData.name
                removeName: "removeImage:" + modelData.name
                width: root.tileSize
                height: root.tileSize
                source: modelData.source
                unreadable: modelData.unreadable
                tappable: true
                Accessible.name: modelData.name
                onTapped: root.editor.openAttachment(modelData.key)
                onRemoveRequested: root.editor.removeAttachment(modelData.key)
            }
        }
        AddPhotoTile {
            objectName: "addPhotoTile"
            width: root.tileSize
            height: root.tileSize
            onClicked: root.editor.choosePhoto()
        }
    }
}
