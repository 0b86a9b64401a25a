import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// A drop-down whose box and list draw under either renderer. The style raises the box and its list
// with a shader-effect shadow, which the raster renderer (used where there is no GPU) cannot draw:
// it takes the box or the list with it. The box stays flat (a transparent style background turns
// its shadow off and keeps its fill), and the list sits on the app's popup surface.
QQC2.ComboBox {
    Material.background: "transparent"
    popup.background: PopupSurface { radius: 4 }
}
