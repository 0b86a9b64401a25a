import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A full-screen picture on black, centred, zoomable from fit (1) to 5 times by pinching, the
// wheel, a double click and the keyboard (+, -, 0), and pannable while zoomed.
Rectangle {
    id: root
    objectName: "imagePreviewPage"

    property AttachmentPreview preview

    function close() { Navigation.finish(root) }

    anchors.fill: parent
    color: "black"
    focus: true
    Component.onCompleted: forceActiveFocus()

    Connections {
        target: root.preview
        function onCloseRequested(text) { Navigation.finish(root, text) }
    }

    Keys.onPressed: function(event) {
        if (event.key === Qt.Key_Escape) { root.close(); event.accepted = true }
        else if (event.key === Qt.Key_Plus || event.key === Qt.Key_Equal) { view.zoomBy(1.25); event.accepted = true }
        else if (event.key === Qt.Key_Minus) { view.zoomBy(0.8); event.accepted = true }
        else if (event.key === Qt.Key_0) { view.zoomTo(1, view.width / 2, view.height / 2); event.accepted = true }
    }

    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }

    PreviewHeader {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        preview: root.preview
        onCloseClicked: root.close()
    }

    Flickable {
        id: view
        objectName: "imageView"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        visible: root.preview && root.preview.hasContent
        boundsBehavior: Flickable.StopAtBounds

        /// 1 fits the picture into the view; at most 5.
        property real zoom: 1
        readonly property real fitScale: picture.implicitWidth > 0 && picture.implicitHeight > 0
            ? Math.min(width / picture.implicitWidth, height / picture.implicitHeight) : 1

        function zoomTo(z, px, py) {
            const next = Math.max(1, Math.min(5, z))
            // The point under (px, py) stays where it is.
            const fx = (contentX + px) / Math.max(1, contentWidth)
            const fy = (contentY + py) / Math.max(1, contentHeight)
            zoom = next
            contentX = Math.max(0, Math.min(contentWidth - width, fx * contentWidth - px))
            contentY = Math.max(0, Math.min(contentHeight - height, fy * contentHeight - py))
        }
        function zoomBy(factor) { zoomTo(zoom * factor, width / 2, height / 2) }

        contentWidth: Math.max(width, picture.implicitWidth * fitScale * zoom)
        contentHeight: Math.max(height, picture.implicitHeight * fitScale * zoom)

        Image {
            id: picture
            objectName: "previewImage"
            source: root.preview ? root.preview.imageUrl : ""
            // Decrypted pictures never stay in QML's cache.
            cache: false
            smooth: true
            mipmap: true
            width: implicitWidth * view.fitScale * view.zoom
            height: implicitHeight * view.fitScale * view.zoom
            x: (view.contentWidth - width) / 2
            y: (view.contentHeight - height) / 2
        }

        PinchHandler {
            id: pinch
            target: null
            property real startZoom: 1
            onActiveChanged: if (active) startZoom = view.zoom
            onActiveScaleChanged: if (active) view.zoomTo(startZoom * activeScale, centroid.position.x, centroid.position.y)
        }
        WheelHandler {
            target: null
            onWheel: function(event) {
                view.zoomTo(view.zoom * Math.pow(1.0015, event.angleDelta.y), event.x, event.y)
            }
        }
        TapHandler {
            onDoubleTapped: function(eventPoint) {
                view.zoomTo(view.zoom > 1 ? 1 : 2.5, eventPoint.position.x, eventPoint.position.y)
            }
        }
    }

    PreviewStatus {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        preview: root.preview
    }
}
