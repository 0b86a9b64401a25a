import QtQuick
import Quorin

// The button row at the foot of a host dialog: Cancel (outlined) and the answer (filled), at the
// right, in that order, also for the Tab key.
Item {
    id: root

    property string cancelText: ""
    property string acceptText: ""
    property bool destructive: false
    property bool acceptEnabled: true
    property alias cancelButton: cancel
    property alias acceptButton: accept
    property string objectPrefix: "dialog"
    signal cancelClicked()
    signal acceptClicked()

    implicitHeight: row.implicitHeight + 36
    implicitWidth: row.implicitWidth + 32

    Row {
        id: row
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        OutlinedButton {
            id: cancel
            objectName: root.objectPrefix + "Cancel"
            text: root.cancelText !== "" ? root.cancelText : qsTrId("common.cancel")
            minimumHeight: 44
            KeyNavigation.tab: accept.visible && accept.enabled ? accept : null
            onClicked: root.cancelClicked()
        }
        FilledButton {
            id: accept
            objectName: root.objectPrefix + "Accept"
            visible: root.acceptText !== ""
            text: root.acceptText
            destructive: root.destructive
            enabled: root.acceptEnabled
            implicitHeight: 44
            implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
            onClicked: root.acceptClicked()
        }
    }
}
