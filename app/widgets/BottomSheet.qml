import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A modal bottom sheet: white, rounded top corners, a drag handle, at most 640 wide, dimmed page
// behind. A tap outside or Escape closes it.
QQC2.Popup {
    id: root

    default property alias content: body.data
    property string title: ""

    parent: QQC2.Overlay.overlay
    modal: true
    dim: true
    closePolicy: QQC2.Popup.CloseOnEscape | QQC2.Popup.CloseOnPressOutside
    // Escape reaches only a popup that holds the focus; a sheet of buttons alone would not.
    focus: true

    // Closed, the sheet's focus goes back to the control that had it through the navigation
    // service, which opens every sheet.
    width: parent ? Math.min(parent.width, 640) : 360
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    padding: 0
    topPadding: 8
    bottomPadding: 16

    background: Rectangle {
        color: QuorinTheme.white
        radius: 20
        // Square the lower corners.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    enter: Transition {
        NumberAnimation { property: "y"; from: root.parent ? root.parent.height : 0; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: root.parent ? root.parent.height : 0; duration: 180; easing.type: Easing.InCubic }
    }

    contentItem: Column {
        spacing: 4
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 36
            height: 4
            radius: 2
            color: QuorinTheme.outline
        }
        Text {
            visible: root.title !== ""
            text: root.title
            x: 20
            topPadding: 12
            bottomPadding: 4
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 17
            font.bold: true
            color: QuorinTheme.textColor
        }
        Column {
            id: body
            width: parent.width
        }
    }
}
