import QtQuick
import Quorin

// The raised surface of menus and drop-down lists: white, rounded, outlined, over a soft shadow of
// plain rectangles. The style's own shadow is a shader effect, which the raster renderer (used
// where there is no GPU) cannot draw: it would take the whole surface with it.
Item {
    id: root

    property real radius: 8

    implicitWidth: 200
    implicitHeight: 48

    Repeater {
        model: 3
        Rectangle {
            required property int index
            // Each ring one pixel wider and lower than the one before, fainter outwards.
            x: -(index + 1)
            y: index + 1
            width: root.width + 2 * (index + 1)
            height: root.height + 2 * (index + 1)
            radius: root.radius + index + 1
            color: Qt.rgba(0, 0, 0, 0.06 - 0.015 * index)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: QuorinTheme.white
        border.color: QuorinTheme.outlineVariant
        border.width: 1
    }
}
