import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The editors' category drop-down: "Uncategorized", one item per category, and last
// "＋ New category…", which asks for a name and makes the new category the chosen one. A value
// whose category no longer exists shows as "Uncategorized".
QuorinComboBox {
    id: root
    objectName: "categoryPickerField"

    /// The chosen category id, or null/undefined for none.
    property var value: null
    /// The user chose an item: a category id, or null for "Uncategorized".
    signal categoryChosen(var id)

    readonly property string newValue: "__new__"
    readonly property bool valueExists: root.value !== null && root.value !== undefined
                                        && manager.categories.some(category => category.id === root.value)
    readonly property var items: {
        const rows = [{ "value": null, "text": qsTrId("listWidgets.uncategorized") }]
        for (const category of manager.categories)
            rows.push({ "value": category.id, "text": category.name })
        rows.push({ "value": root.newValue, "text": qsTrId("listWidgets.category.new") })
        return rows
    }
    readonly property int shownIndex: {
        if (!root.valueExists)
            return 0
        for (let i = 1; i < root.items.length - 1; ++i) {
            if (root.items[i].value === root.value)
                return i
        }
        return 0
    }

    /// Acts on the item at index as a choice from the list does.
    function choose(index) {
        // The list follows the value alone, not the user's click.
        root.currentIndex = Qt.binding(() => root.shownIndex)
        if (index < 0 || index >= root.items.length)
            return
        const chosen = root.items[index].value
        if (chosen === root.newValue)
            root.openNewCategoryPrompt()
        else
            root.categoryChosen(chosen)
    }

    function openNewCategoryPrompt() {
        manager.clearError()
        promptField.text = ""
        prompt.open()
    }

    function addFromPrompt() {
        if (promptField.text.trim() === "")
            return
        manager.add(promptField.text)
    }

    model: root.items
    textRole: "text"
    currentIndex: root.shownIndex
    font.family: QuorinTheme.fontFamily
    font.pixelSize: 15
    Accessible.name: displayText
    onActivated: (index) => root.choose(index)
    // A new list of items (a language switch retranslates them) puts a drop-down back on its first
    // item: the value is shown again.
    onModelChanged: root.currentIndex = Qt.binding(() => root.shownIndex)

    delegate: QQC2.MenuItem {
        id: item
        required property var modelData
        required property int index
        objectName: "categoryPickerItem" + index
        width: ListView.view ? ListView.view.width : implicitWidth
        text: modelData.text
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 15
        highlighted: root.highlightedIndex === index
        // The style draws an item's text in its own foreground: the new-category item is drawn
        // here, in the primary colour.
        contentItem: Text {
            objectName: "categoryPickerItemText"
            text: item.text
            font: item.font
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: item.modelData.value === root.newValue ? QuorinTheme.primary : QuorinTheme.textColor
        }
    }

    CategoryManager {
        id: manager
        objectName: "categoryPickerManager"
        onAdded: (id) => {
            if (!prompt.opened)
                return
            prompt.close()
            root.categoryChosen(id)
        }
    }
    Component.onDestruction: manager.leave()

    QQC2.Dialog {
        id: prompt
        objectName: "newCategoryPrompt"
        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 420, 420)
        modal: true
        focus: true
        closePolicy: QQC2.Popup.CloseOnEscape
        title: qsTrId("listWidgets.manageCategories")
        font.family: QuorinTheme.fontFamily
        padding: 24
        topPadding: 12
        onOpened: promptField.forceActiveFocus()
        background: Rectangle { radius: 20; color: QuorinTheme.white }
        header: QQC2.Label {
            text: prompt.title
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: QuorinTheme.textColor
        }

        contentItem: ColumnLayout {
            spacing: 6
            QuorinTextField {
                id: promptField
                objectName: "newCategoryField"
                Layout.fillWidth: true
                placeholderText: qsTrId("listWidgets.category.newName")
                hasError: manager.error !== ""
                Accessible.name: qsTrId("listWidgets.category.newName")
                onAccepted: root.addFromPrompt()
            }
            QQC2.Label {
                objectName: "newCategoryError"
                visible: manager.error !== ""
                Layout.fillWidth: true
                text: manager.error
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                color: QuorinTheme.error
            }
        }

        footer: DialogButtons {
            objectPrefix: "newCategory"
            acceptText: qsTrId("listWidgets.category.add")
            onCancelClicked: prompt.close()
            onAcceptClicked: root.addFromPrompt()
        }
    }
}
