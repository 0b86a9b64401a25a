import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A tooltip for the control it is declared in, shown while the pointer is over it. Opaque
// near-black with white text: the style's own is a translucent grey at about 3:1, too faint to read.
QQC2.ToolTip {
    id: root

    property Item control: parent

    visible: control && control.hovered === true && text !== ""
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
