import QtQuick
import Quorin

// The keyboard focus ring of our controls: a 2 px ring in the theme's focus colour around the
// target, shown only while the focus came from the keyboard (Tab, arrows), never after a click.
Rectangle {
    id: root

    property Item target: parent
    /// Distance from the parent's edges; negative draws the ring outside.
    property real inset: -3
    readonly property bool shown: target ? (target.visualFocus !== undefined ? target.visualFocus
                                                                             : target.activeFocus)
                                         : false

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: inset
    radius: parent && parent.radius !== undefined ? parent.radius - inset : 0
    color: "transparent"
    border.width: 2
    border.color: QuorinTheme.focusRing
    visible: shown
}
