import QtQuick
import Quorin
import QtQuick.Shapes

// The product logo: a speech bubble with a "?" mark, drawn on a 48 by 48 grid scaled to `size`.
Item {
    id: root

    property real size: 48
    property color bubbleColor: QuorinTheme.primary
    property color markColor: QuorinTheme.white

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Item {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        Shape {
            objectName: "bubble"
            width: 48
            height: 48
            scale: root.size / 48
            transformOrigin: Item.TopLeft

            ShapePath {
                fillColor: root.bubbleColor
                strokeColor: "transparent"
                PathSvg {
                    path: "M12 4 H36 A8 8 0 0 1 44 12 V26 A8 8 0 0 1 36 34 H27 L24 41 L21 34 H12 "
                          + "A8 8 0 0 1 4 26 V12 A8 8 0 0 1 12 4 Z"
                }
            }
        }
    }

    FontMetrics {
        id: metrics
        font: mark.font
    }

    Text {
        id: mark
        objectName: "mark"
        text: "?"
        color: root.markColor
        font.family: QuorinTheme.fontFamily
        font.weight: Font.ExtraBold
        font.pixelSize: Math.max(1, root.size * 0.46)
        lineHeight: 1
        lineHeightMode: Text.ProportionalHeight
        anchors.horizontalCenter: parent.horizontalCenter
        // Centre raised above the square's centre by 0.28 of half the spare height.
        readonly property real lineBox: metrics.height
        y: (root.size - lineBox) / 2 - 0.28 * (root.size - lineBox) / 2
        height: lineBox
        verticalAlignment: Text.AlignVCenter
    }
}
