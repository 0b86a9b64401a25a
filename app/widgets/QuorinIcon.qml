import QtQuick
import Quorin
import QtQuick.Shapes

// A line icon on a 24 by 24 grid, drawn in one colour. Filled variants end in "Filled".
Item {
    id: root

    property string name
    property color color: QuorinTheme.textColor
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    readonly property var glyph: QuorinIconGlyphs.table[name] !== undefined ? QuorinIconGlyphs.table[name] : ({})

    // Drawn at 24 and scaled inside a multisampled layer of the final size, so edges stay smooth.
    Item {
        width: root.size
        height: root.size
        layer.enabled: true
        layer.samples: 4

        Shape {
            width: 24
            height: 24
            scale: root.size / 24
            transformOrigin: Item.TopLeft

            ShapePath {
                fillColor: root.glyph.fill !== undefined ? root.color : "transparent"
                strokeColor: "transparent"
                fillRule: ShapePath.OddEvenFill
                PathSvg { path: root.glyph.fill !== undefined ? root.glyph.fill : "" }
            }
            ShapePath {
                fillColor: "transparent"
                strokeColor: root.glyph.stroke !== undefined ? root.color : "transparent"
                strokeWidth: 1.8
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: root.glyph.stroke !== undefined ? root.glyph.stroke : "" }
            }
        }
    }
}
