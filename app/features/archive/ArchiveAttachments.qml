import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The archive editor's image tiles, two per row: kept images, then picked ones, then the add tile.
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

    Repeater {
        model: root.editor.images
        delegate: Rectangle {
            id: tile
            required property var modelData
            objectName: "imageTile:" + modelData.name
            width: root.tileSize
            height: root.tileSize
            radius: QuorinTheme.cardRadius
            color: QuorinTheme.primaryContainer
            clip: true
            Text {
                anchors.centerIn: parent
                width: parent.width - 24
                text: tile.modelData.name
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignHCenter
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                color: QuorinTheme.secondaryText
            }
            IconButton {
                objectName: "removeImage:" + tile.modelData.name
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 4
                iconName: "close"
                Accessible.name: tile.modelData.name
                onClicked: root.editor.removeAttachment(tile.modelData.key)
            }
        }
    }
}
}
