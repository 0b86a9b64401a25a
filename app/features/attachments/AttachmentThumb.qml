import QtQuick
import Quorin

// A square picture cropped to fill it, with rounded corners and a small round close badge (a white
// cross on a dark, translucent circle) on its top-right corner, a Tab stop after the picture. An empty square while the picture
// loads; a broken-picture mark when it cannot be shown.
Item {
    id: root

    /// An "image://decrypted/..." address, or empty.
    property url source
    /// The picture cannot be shown (its file is missing or does not decode).
    property bool unreadable: false
    /// Tapping the picture opens it (kept photos); pending ones only show.
    property bool tappable: false
    property string removeName: "thumbRemove"
    signal tapped()
    signal removeRequested()

    implicitWidth: 96
    implicitHeight: 96
    activeFocusOnTab: root.tappable
    Accessible.role: Accessible.Button
    Keys.onReturnPressed: if (root.tappable) root.tapped()
    Keys.onSpacePressed: if (root.tappable) root.tapped()

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: 12
        color: QuorinTheme.fieldFill
        border.color: QuorinTheme.fieldBorder(root.activeFocus, false).color
        border.width: 1
        clip: true

        Image {
            objectName: "thumbImage"
            anchors.fill: parent
            anchors.margins: 1
            source: root.source
            // Decrypted pictures never stay in QML's cache.
            cache: false
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 2 * root.width
        }
        QuorinIcon {
            objectName: "thumbUnreadable"
            visible: root.unreadable
            anchors.centerIn: parent
            width: 32
            height: 32
            size: 32
            name: "brokenImage"
            color: QuorinTheme.secondaryText
            //% "Can't show this picture"
            Accessible.name: qsTrId("background.picture.unreadable")
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.tappable
        cursorShape: root.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.tapped()
    }
    Rectangle {
        id: removeButton
        objectName: root.removeName
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 4
        width: 24
        height: 24
        radius: 12
        color: Qt.rgba(0, 0, 0, 0.55)
        Accessible.role: Accessible.Button
        Accessible.name: qsTrId("common.close")
        activeFocusOnTab: true
        Keys.onReturnPressed: root.removeRequested()
        Keys.onEnterPressed: root.removeRequested()
        Keys.onSpacePressed: root.removeRequested()
        FocusRing { target: removeButton; inset: -2 }
        QuorinIcon {
            anchors.centerIn: parent
            width: 14
            height: 14
            size: 14
            name: "close"
            color: "white"
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -4
            cursorShape: Qt.PointingHandCursor
            onClicked: root.removeRequested()
        }
    }
}
