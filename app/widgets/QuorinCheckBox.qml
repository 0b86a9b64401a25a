import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// A check box drawn whole by either renderer. The style's ripple, which also shows the keyboard's
// focus and the hover, is drawn by the raster renderer (used where there is no GPU) at the
// window's corner: our focus ring around the box takes its place.
QQC2.CheckBox {
    id: root

    // The app's primary colour, not the style's default accent.
    Material.accent: QuorinTheme.primary

    Component.onCompleted: {
        const children = root.indicator.children
        for (let i = 0; i < children.length; ++i) {
            if (String(children[i]).indexOf("Ripple") >= 0)
                children[i].visible = false
        }
    }

    FocusRing {
        parent: root.indicator
        target: root
        inset: -4
        radius: 4
    }
}
