import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// What a preview shows instead of its contents: a spinner while loading, "Can't preview this file."
// when there is nothing to show; and the modal progress of text recognition above everything.
Item {
    id: root

    required property AttachmentPreview preview

    QQC2.BusyIndicator {
        objectName: "previewSpinner"
        anchors.centerIn: parent
        running: visible
        visible: root.preview && !root.preview.loaded
    }
    Text {
        objectName: "previewUnavailable"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        visible: root.preview && root.preview.loaded && !root.preview.hasContent
        text: qsTrId("attachments.cantPreview")
        color: "white"
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 15
    }
    Rectangle {
        objectName: "ocrProgress"
        anchors.fill: parent
        visible: root.preview && root.preview.recognizing
        color: Qt.rgba(0, 0, 0, 0.5)
        // Modal: a tap outside the spinner does nothing.
        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; hoverEnabled: true; onWheel: function(wheel) { wheel.accepted = true } }
        Rectangle {
            anchors.centerIn: parent
            width: 96
            height: 96
            radius: 20
            color: QuorinTheme.white
            QQC2.BusyIndicator { anchors.centerIn: parent; running: parent.visible }
        }
    }
}
