import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The popup of QuorinToolTip, made at the first hover of its control. Opaque near-black with white
// text: the style's own is a translucent grey at about 3:1, too faint to read.
QQC2.ToolTip {
    id: root

    property Item control: null

    visible: control !== null && control.hovered === true && text !== ""
    delay: 500
    font.family: QuorinTheme.fontFamily
    font.pixelSize: 13
    contentItem: Text {
        text: root.text
        font: root.font
        wrapMode: Text.Wrap
        color: QuorinTheme.white
    }
    background: Rectangle {
        color: QuorinTheme.toolTipColor
        radius: 6
    }
}
