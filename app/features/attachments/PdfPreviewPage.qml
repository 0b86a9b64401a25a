import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Window
import Quorin

// A PDF's pages one below the other on black, scrolling freely; a pill at the bottom right tells
// the page in view and the page count. Pages are rendered as they come into view.
Rectangle {
    id: root
    objectName: "pdfPreviewPage"

    property AttachmentPreview preview

    function close() { Navigation.finish(root) }

    anchors.fill: parent
    color: "black"
    focus: true
    Component.onCompleted: forceActiveFocus()
    Keys.onEscapePressed: root.close()

    Connections {
        target: root.preview
        function onCloseRequested(text) { Navigation.finish(root, text) }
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

    ListView {
        id: pages
        objectName: "pdfPages"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        spacing: 12
        topMargin: 12
        bottomMargin: 12
        visible: root.preview && root.preview.hasContent
        // Pages only once the list has its size: laid out at none, their heights come out negative
        // and the list settles scrolled to a later page when they grow.
        model: root.preview && root.preview.loaded && width > 0 && height > 0 ? root.preview.pageCount : 0
        boundsBehavior: Flickable.StopAtBounds
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
        activeFocusOnTab: true
        Keys.onDownPressed: flick(0, -1500)
        Keys.onUpPressed: flick(0, 1500)

        onContentYChanged: updateCurrent()
        onHeightChanged: updateCurrent()
        function updateCurrent() {
            if (!root.preview || count === 0)
                return
            const index = indexAt(width / 2, contentY + height / 2)
            if (index >= 0)
                root.preview.currentPage = index + 1
        }

        delegate: Rectangle {
            id: pageItem
            required property int index
            readonly property real aspect: root.preview ? root.preview.pageAspects[index] : 1.414
            readonly property int pixelWidth: Math.round(width * Screen.devicePixelRatio)
            objectName: "pdfPage" + index
            x: 16
            // Never negative, however narrow the list (see the model above).
            width: Math.max(0, pages.width - 32)
            height: width * aspect
            color: "white"
            // Pages take their height once they have a width, and the view places them after
            // that: until then the centre can fall on a later page. Each page placed or resized
            // counts again, so the last count is made on the final layout.
            onYChanged: pages.updateCurrent()
            onHeightChanged: pages.updateCurrent()
            Component.onCompleted: root.preview.requestPage(index, pixelWidth)
            onPixelWidthChanged: if (root.preview) root.preview.requestPage(index, pixelWidth)
            Component.onDestruction: if (root.preview) root.preview.releasePage(index)
            Image {
                objectName: "pdfPageImage"
                anchors.fill: parent
                source: root.preview ? root.preview.pageUrls[pageItem.index] : ""
                // Decrypted pages never stay in QML's cache.
                cache: false
                smooth: true
            }
        }
    }

    Rectangle {
        objectName: "pagePill"
        visible: root.preview && root.preview.pageCount > 0
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        width: pillText.implicitWidth + 24
        height: 32
        radius: 16
        color: Qt.rgba(0, 0, 0, 0.7)
        border.color: Qt.rgba(1, 1, 1, 0.3)
        Text {
            id: pillText
            objectName: "pagePillText"
            anchors.centerIn: parent
            text: root.preview ? root.preview.currentPage + " / " + root.preview.pageCount : ""
            color: "white"
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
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
