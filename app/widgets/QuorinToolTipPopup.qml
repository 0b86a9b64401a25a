import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The popup of QuorinToolTip, made at the first hover of its control. Opaque near-black with white
// text: the style's own is a translucent grey at about 3:1, too faint to read.
QQC2.ToolTip {
    id: root
    objectName: "toolTip"

    property Item control: null
    /// Pressed since the pointer came: the tip goes, as desktop tips do, and does not stay over
    /// the page or dialog the press opened (the pointer still counts as over the control there).
    property bool dismissed: false

    visible: control !== null && control.hovered === true && !dismissed && text !== ""

    Connections {
        target: root.control
        ignoreUnknownSignals: true
        function onPressedChanged() {
            if (root.control.pressed)
                root.dismissed = true
        }
        function onHoveredChanged() {
            if (!root.control.hovered)
                root.dismissed = false
        }
    }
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
