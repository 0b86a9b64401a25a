import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// A menu on the app's popup surface (the style's own background vanishes under the raster
// renderer, see PopupSurface).
QQC2.Menu {
    id: root

    font.family: QuorinTheme.fontFamily
    background: PopupSurface {
        implicitWidth: 200
        implicitHeight: root.Material.menuItemHeight
    }
}
