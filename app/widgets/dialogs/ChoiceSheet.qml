import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A bottom sheet of rows of which the user picks one: a single choice (the current row checked)
// or a list of actions. The answer is the row's index; a tap outside or Escape answers none.
BottomSheet {
    id: root

    objectName: "choiceSheet"
    property QtObject navigation
    property string message: ""
    property var options: []
    property int checked: -1

    focus: true
    onOpened: {
        const start = rows.itemAt(root.checked >= 0 ? root.checked : 0)
        if (start)
            start.forceActiveFocus(Qt.TabFocusReason)
    }

    function answer(index) {
        if (root.navigation)
            root.navigation.finish(root, index)
        else
            root.close()
    }

    QQC2.Label {
        visible: root.message !== ""
        width: parent.width
        leftPadding: 20
        rightPadding: 20
        bottomPadding: 8
        text: root.message
        wrapMode: Text.Wrap
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 14
        color: QuorinTheme.secondaryText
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
            KeyNavigation.tab: rows.itemAt((index + 1) % rows.count)
            KeyNavigation.backtab: rows.itemAt((index + rows.count - 1) % rows.count)
            onClicked: root.answer(index)
        }
    }
}
