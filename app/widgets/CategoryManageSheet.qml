import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The category sheet: the categories with edit and delete buttons (scrolling when many), and a
// field to add one. It follows the vault by itself; nothing of it survives closing it.
BottomSheet {
    id: root
    objectName: "categoryManageSheet"

    title: qsTrId("listWidgets.manageCategories")
    // The field stays above an on-screen keyboard.
    bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0

    function addFromField() {
        if (newName.text.trim() === "")
            return
        manager.add(newName.text)
    }

    function openEditor(id, name) {
        editDialog.categoryId = id
        editField.text = name
        editDialog.open()
    }

    function saveEdit() {
        const id = editDialog.categoryId
        const text = editField.text
        editDialog.close()
        manager.rename(id, text)
    }

    onClosed: manager.leave()

    CategoryManager {
        id: manager
        objectName: "categorySheetManager"
        onAdded: newName.text = ""
    }

    QQC2.Label {
        x: 20
        width: parent.width - 40
        bottomPadding: 8
        text: qsTrId("listWidgets.category.note")
        wrapMode: Text.Wrap
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
        color: QuorinTheme.secondaryText
    }

    ListView {
        id: rows
        objectName: "categoryRows"
        width: parent.width
        height: Math.min(contentHeight, root.parent ? root.parent.height * 0.5 : 320)
        clip: true
        interactive: contentHeight > height
        model: manager.categories
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
        delegate: Item {
            id: row
            required property var modelData
            required property int index
            objectName: "categoryRow:" + modelData.id
            width: ListView.view.width
            height: 52
            QQC2.Label {
                objectName: "categoryRowName"
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.right: buttons.left
                anchors.verticalCenter: parent.verticalCenter
                text: row.modelData.name
                elide: Text.ElideRight
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                color: QuorinTheme.textColor
            }
            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                IconButton {
                    objectName: "editCategory:" + row.modelData.id
                    iconName: "edit"
                    Accessible.name: qsTrId("listWidgets.category.edit")
                    QuorinToolTip { text: qsTrId("listWidgets.category.edit") }
                    onClicked: root.openEditor(row.modelData.id, row.modelData.name)
                }
                IconButton {
                    objectName: "deleteCategory:" + row.modelData.id
                    iconName: "delete"
                    Accessible.name: qsTrId("listWidgets.category.delete")
                    QuorinToolTip { text: qsTrId("listWidgets.category.delete") }
                    onClicked: manager.remove(row.modelData.id)
                }
            }
        }
    }

    RowLayout {
        x: 20
        width: parent.width - 40
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            QuorinTextField {
                id: newName
                objectName: "newCategoryName"
                Layout.fillWidth: true
                placeholderText: qsTrId("listWidgets.category.newName")
                hasError: manager.error !== ""
                Accessible.name: qsTrId("listWidgets.category.newName")
                onAccepted: root.addFromField()
            }
            QQC2.Label {
                objectName: "categorySheetError"
                visible: manager.error !== ""
                Layout.fillWidth: true
                text: manager.error
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                color: QuorinTheme.error
            }
        }
        FilledButton {
            objectName: "addCategoryButton"
            Layout.alignment: Qt.AlignTop
            text: qsTrId("listWidgets.category.add")
            implicitHeight: 52
            onClicked: root.addFromField()
        }
    }

    QQC2.Dialog {
        id: editDialog
        objectName: "editCategoryDialog"
        property string categoryId: ""
        parent: QQC2.Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 32 : 420, 420)
        modal: true
        focus: true
        closePolicy: QQC2.Popup.CloseOnEscape
        title: qsTrId("listWidgets.category.edit")
        padding: 24
        topPadding: 12
        onOpened: editField.forceActiveFocus()
        background: Rectangle { radius: 20; color: QuorinTheme.white }
        header: QQC2.Label {
            text: editDialog.title
            leftPadding: 24
            rightPadding: 24
            topPadding: 24
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: QuorinTheme.textColor
        }
        contentItem: QuorinTextField {
            id: editField
            objectName: "editCategoryField"
            placeholderText: qsTrId("listWidgets.category.newName")
            Accessible.name: qsTrId("listWidgets.category.newName")
            onAccepted: root.saveEdit()
        }
        footer: DialogButtons {
            objectPrefix: "editCategory"
            acceptText: qsTrId("listWidgets.category.save")
            onCancelClicked: editDialog.close()
            onAcceptClicked: root.saveEdit()
        }
    }
}
