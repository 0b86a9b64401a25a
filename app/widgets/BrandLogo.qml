import QtQuick
import Quorin

// The product logo: a speech bubble with a "?" mark, scaled to `size`.
Item {
    id: root

    property real size: 48
    property color bubbleColor: QuorinTheme.primary
    property color markColor: QuorinTheme.white

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    QuorinIcon {
        objectName: "bubble"
        anchors.fill: parent
        name: "brandBubble"
        size: root.size
        color: root.bubbleColor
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
