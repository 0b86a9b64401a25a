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

    /// Where the snack bar's bottom stands: bottomMargin above the window's bottom, or as far
    /// above a registered bar it would cover (an editor's footer, in a page or a side pane).
    readonly property real barBottom: {
        SnackBarService.current   // laid out again for each new text
        const width = Math.min(bar.implicitWidth, root.width - 32)
        const left = (root.width - width) / 2
        let bottom = root.height - root.bottomMargin
        for (const item of SnackBarObstacles.items) {
            if (!item || !item.visible || item.width <= 0 || item.height <= 0)
                continue
            item.x; item.y   // read, so that the place follows the bar's own moves
            const box = item.mapToItem(root, 0, 0, item.width, item.height)
            if (box.x < left + width && box.x + box.width > left && box.y < bottom
                    && box.y + box.height > bottom - bar.height)
                bottom = Math.min(bottom, box.y - root.bottomMargin)
        }
        return bottom
    }

    // Made at the first message: the first frame does not wait for it.
    Loader {
        id: bar
        objectName: "snackBar"
        active: false
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, root.width - 32)
        y: SnackBarService.showing ? root.barBottom - height : root.height + 8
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
