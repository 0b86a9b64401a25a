import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// A drop-down whose box and list draw under either renderer. The style raises the box and its list
// with a shader-effect shadow, which the raster renderer (used where there is no GPU) cannot draw:
// it takes the box or the list with it. Here the box is outlined (flat boxes stay bare), pressed,
// hovered and keyboard-focused boxes take the style's ripple colour, and the list sits on the
// app's popup surface.
QQC2.ComboBox {
    id: root

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: root.Material.buttonHeight
        radius: root.flat ? 0 : 4
        color: root.flat ? "transparent" : QuorinTheme.white
        border.width: root.flat ? 0 : 1
        border.color: QuorinTheme.outlineVariant

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: root.Material.rippleColor
            visible: root.enabled && (root.pressed || root.hovered || root.visualFocus)
        }
    }
    popup.background: PopupSurface { radius: 4 }
}
