import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The black app bar of both previews: close, the title in light text, then the text-recognition
// action (when offered) and export.
Rectangle {
    id: root

    required property AttachmentPreview preview
    signal closeClicked()

    implicitHeight: 56
    color: "black"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        IconButton {
            objectName: "previewCloseButton"
            iconName: "arrowBack"
            iconColor: "white"
            Accessible.name: qsTrId("common.back")
            QuorinToolTip { text: qsTrId("common.back") }
            onClicked: root.closeClicked()
        }
        Text {
            objectName: "previewTitle"
            Layout.fillWidth: true
            text: root.preview ? root.preview.title : ""
            elide: Text.ElideMiddle
            color: "white"
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "previewOcrButton"
            visible: root.preview && root.preview.enableOcr
            enabled: root.preview && root.preview.hasBytes && !root.preview.recognizing
            iconName: "document"
            iconColor: enabled ? "white" : Qt.rgba(1, 1, 1, 0.35)
            Accessible.name: qsTrId("attachments.ocr")
            QuorinToolTip { text: qsTrId("attachments.ocr") }
            onClicked: root.preview.recognize()
        }
        IconButton {
            objectName: "previewExportButton"
            enabled: root.preview && root.preview.hasBytes
            iconName: "save"
            iconColor: enabled ? "white" : Qt.rgba(1, 1, 1, 0.35)
            Accessible.name: qsTrId("attachments.export")
            QuorinToolTip { text: qsTrId("attachments.export") }
            onClicked: root.preview.exportFile()
        }
    }
}
