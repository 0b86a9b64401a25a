import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The rows of a choice in a centred dialog, with a line under the title and a Cancel button. The
// answer is the row's index; Cancel, Escape and a lock answer none.
HostDialog {
    id: root

    objectName: "choiceDialog"
    property string message: ""
    property var options: []
    property int checked: -1

    leftPadding: 4
    rightPadding: 4
    // The rows exist only once the Repeater ran, so the first focus is given when the dialog opens.
    onOpened: {
        const start = rows.itemAt(root.checked >= 0 ? root.checked : 0)
        if (start)
            start.forceActiveFocus(Qt.TabFocusReason)
    }

    contentItem: Column {
        spacing: 4
        QQC2.Label {
            visible: root.message !== ""
            width: parent.width
            leftPadding: 20
            rightPadding: 20
            bottomPadding: 8
            text: root.message
            wrapMode: Text.Wrap
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 15
            color: QuorinTheme.textColor
        }
        Repeater {
            id: rows
            model: root.options
            ChoiceRow {
                required property var modelData
                required property int index
                objectName: "choiceRow" + index
                width: parent ? parent.width : 0
                text: modelData.label || ""
                subtitle: modelData.subtitle || ""
                iconName: modelData.icon || ""
                destructive: modelData.destructive === true
                current: index === root.checked
                KeyNavigation.down: rows.itemAt(index + 1)
                KeyNavigation.up: rows.itemAt(index - 1)
                KeyNavigation.tab: index + 1 < rows.count ? rows.itemAt(index + 1) : buttons.cancelButton
                onClicked: root.answer(index)
            }
        }
    }

    footer: DialogButtons {
        id: buttons
        objectPrefix: "choice"
        onCancelClicked: root.answer(undefined)
    }
}
