import QtQuick
import Quorin

// The application's one snack-bar place, at the bottom of the window above every screen: it shows
// SnackBarService.current and lives as long as the window, so the queue outlives screens.
Item {
    id: root

    /// Space kept free below the snack bar (for a bottom navigation bar).
    property real bottomMargin: 16

    anchors.fill: parent
    z: 1000

    SnackBar {
        id: bar
        objectName: "snackBar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width - 32)
        y: SnackBarService.showing ? root.height - height - root.bottomMargin : root.height + 8
        visible: SnackBarService.showing
        text: SnackBarService.current
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        TapHandler { onTapped: SnackBarService.dismiss() }
    }
}
