import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// A switch whose knob draws under either renderer: the style's knob shadow is a shader effect,
// which the raster renderer (used where there is no GPU) cannot draw, and the knob would go with
// it. A faint edge takes the shadow's place, so the white knob of a switch that is off stays clear
// of the page.
QQC2.Switch {
    id: root

    Component.onCompleted: {
        root.indicator.Material.elevation = 0
        root.indicator.handle.border.width = 1
        root.indicator.handle.border.color = Qt.rgba(0, 0, 0, 0.16)
    }
}
