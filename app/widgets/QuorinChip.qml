import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A chip: a filter chip when checkable (pale indigo with a check mark while checked), an input chip
// with a close cross when removable.
QQC2.AbstractButton {
    id: root

    property bool removable: false
    signal removeClicked()

    implicitHeight: 32
    implicitWidth: row.implicitWidth + 24
    font.family: QuorinTheme.fontFamily
    font.pixelSize: 13
    font.weight: Font.DemiBold
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: root.activate()
    Keys.onEnterPressed: root.activate()
    // Enter acts as a click does: a checkable chip flips first.
    function activate() {
        if (!root.enabled)
            return
        if (root.checkable)
            root.toggle()
        root.clicked()
    }

    readonly property color tint: checked ? QuorinTheme.textOnPrimaryContainer : QuorinTheme.textColor

    background: Rectangle {
        objectName: "chipBackground"
        radius: 8
        color: root.checked ? QuorinTheme.primaryContainer : QuorinTheme.white
        border.color: root.checked ? QuorinTheme.primaryContainer : QuorinTheme.outlineVariant
        border.width: 1
        // Inside the edge: the row of chips clips what lies outside it.
        FocusRing { target: root; inset: 1 }
    }

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 4
            QuorinIcon {
                visible: root.checkable && root.checked
                name: "check"
                size: 16
                color: root.tint
                anchors.verticalCenter: parent.verticalCenter
            }
            QQC2.Label {
                text: root.text
                font: root.font
                color: root.tint
                anchors.verticalCenter: parent.verticalCenter
            }
            QQC2.AbstractButton {
                id: removeButton
                objectName: "chipRemove"
                visible: root.removable
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                Accessible.name: qsTrId("common.close")
                Accessible.role: Accessible.Button
                Keys.onReturnPressed: root.removeClicked()
                Keys.onEnterPressed: root.removeClicked()
                background: Item { FocusRing { objectName: "removeFocusRing"; target: removeButton; inset: -2; radius: 11 } }
                contentItem: QuorinIcon { name: "close"; size: 16; color: root.tint }
                onClicked: root.removeClicked()
            }
        }
    }
}
