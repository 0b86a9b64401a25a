import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// A switch whose knob draws under either renderer: the style's knob shadow is a shader effect,
// which the raster renderer (used where there is no GPU) cannot draw, and the knob would go with
// it. A faint edge takes the shadow's place, so the white knob of a switch that is off stays clear
// of the page. The style's ripple, which also shows the keyboard's focus, is drawn by that renderer
// at the window's corner: our focus ring around the track takes its place.
QQC2.Switch {
    id: root

    Component.onCompleted: {
        root.indicator.Material.elevation = 0
        root.indicator.handle.border.width = 1
        root.indicator.handle.border.color = Qt.rgba(0, 0, 0, 0.16)
        // The track and the knob are rectangles; the ripple is the one child that is not.
        const children = root.indicator.children
        for (let i = 0; i < children.length; ++i) {
            if (children[i].radius === undefined && children[i] !== ring)
                children[i].visible = false
        }
    }

    FocusRing {
        id: ring
        parent: root.indicator
        target: root
        inset: 3
        radius: height / 2
    }
}
