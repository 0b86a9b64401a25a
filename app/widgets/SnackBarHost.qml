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

    // Made at the first message: the first frame does not wait for it.
    Loader {
        id: bar
        objectName: "snackBar"
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width - 32)
        y: SnackBarService.showing ? root.height - height - root.bottomMargin : root.height + 8
        visible: SnackBarService.showing
        source: "SnackBar.qml"
        onLoaded: item.text = Qt.binding(() => SnackBarService.current)
        Behavior on y { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        Connections {
            target: SnackBarService
            function onCurrentChanged() {
                if (SnackBarService.showing)
                    bar.active = true
            }
        }
        TapHandler { onTapped: SnackBarService.dismiss() }
        Component.onCompleted: if (SnackBarService.showing) bar.active = true
    }
}
