import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The archive editor: title, attachments (image tiles, then file rows), description with its
// hashtags and category. Pushed as a page, or shown in the archive list's detail pane (inside a
// Loader), where it tells the list through finished().
Rectangle {
    id: root
    objectName: "archiveEditScreen"

    /// The item to edit; "" adds a new one.
    property string itemId: ""
    /// The list's search text, marked and scrolled to in the description.
    property string highlight: ""
    readonly property alias state: editor

    /// The editor is done: saved, deleted or left with Back.
    signal finished()

    function close() {
        root.finished()
        // A pushed page closes itself; in the detail pane the list answers finished().
        Navigation.finish(root)
    }

    function revealMatch() {
        if (editor.highlight !== "")
            SearchReveal.revealFirstMatch("descriptionField", descriptionScroll, form, editor.highlight, editor.description)
    }

    anchors.fill: parent
    color: QuorinTheme.background
    implicitWidth: 480
    implicitHeight: 800

    ArchiveEditScreenState {
        id: editor
        objectName: "archiveEditState"
        itemId: root.itemId
        highlight: root.highlight
        onCloseRequested: root.close()
        onHighlightChanged: root.revealMatch()
        onLoaded: root.revealMatch()
    }

    Component.onDestruction: editor.leave()

    // The page below takes no clicks or wheel turns through this one.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Shortcut {
        sequences: [StandardKey.Save]
        onActivated: editor.save()
    }

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 4

        IconButton {
            objectName: "archiveBackButton"
            Accessible.name: qsTrId("common.back")
            QuorinToolTip { text: qsTrId("common.back") }
            iconName: "arrowBack"
            iconColor: QuorinTheme.textColor
            onClicked: root.close()
        }
        QQC2.Label {
            objectName: "archivePageTitle"
            Layout.fillWidth: true
            text: editor.isNew ? qsTrId("archive.addTitle") : qsTrId("archive.editTitle")
            elide: Text.ElideRight
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "archiveDeleteButton"
            visible: !editor.isNew
            enabled: !editor.busy
            Accessible.name: qsTrId("archive.delete")
            QuorinToolTip { text: qsTrId("archive.delete") }
            iconName: "delete"
            iconColor: QuorinTheme.error
            onClicked: editor.remove()
        }
        FlatIconButton {
            objectName: "archiveSaveButton"
            enabled: !editor.busy
            text: qsTrId("archive.save")
            onClicked: editor.save()
        }
    }

    Flickable {
        id: form
        objectName: "archiveForm"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footer.top
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FormFocus.followFocus: true
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }

        ColumnLayout {
            id: column
            x: 20
            y: 12
            width: Math.min(720, form.width - 40)
            spacing: 10

            SectionLabel { text: qsTrId("archive.titleLabel") }
            QuorinTextField {
                objectName: "archiveTitleField"
                Layout.fillWidth: true
                text: editor.title
                onTextEdited: editor.title = text
                onAccepted: editor.save()
            }

            SectionLabel { text: qsTrId("archive.attachmentsLabel") }
            ArchiveAttachments {
                objectName: "archiveAttachments"
                Layout.fillWidth: true
                editor: editor
            }

            SectionLabel { text: qsTrId("archive.descriptionLabel") }
            LongTextScrollView {
                id: descriptionScroll
                Layout.fillWidth: true
                // Two to six lines.
                Layout.preferredHeight: Math.max(2 * 22 + 24, Math.min(6 * 22 + 24, descriptionField.implicitHeight))
                QQC2.TextArea {
                    id: descriptionField
                    objectName: "descriptionField"
                    text: editor.description
                    wrapMode: TextEdit.Wrap
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    color: QuorinTheme.textColor
                    selectByMouse: true
                    topPadding: 12
                    bottomPadding: 12
                    leftPadding: 14
                    rightPadding: 14
                    onTextChanged: if (text !== editor.description) editor.description = text
                    // Tab moves on through the form rather than typing a tab character.
                    FormFocus.tabMovesFocus: true
                    background: Rectangle {
                        radius: QuorinTheme.inputRadius
                        color: QuorinTheme.fieldFill
                        border.color: QuorinTheme.fieldBorder(descriptionField.activeFocus, false).color
                        border.width: QuorinTheme.fieldBorder(descriptionField.activeFocus, false).width
                    }
                }
            }
            HashtagEditingController {
                textDocument: descriptionField.textDocument
                highlight: editor.highlight
            }
            EntryTagChips {
                objectName: "descriptionTags"
                Layout.fillWidth: true
                tags: editor.tags
                max: 8
            }

            SectionLabel { text: qsTrId("archive.categoryLabel") }
            CategoryPickerField {
                objectName: "archiveCategoryPicker"
                Layout.fillWidth: true
                value: editor.categoryId === "" ? null : editor.categoryId
                onCategoryChosen: function(id) { editor.categoryId = id ? id : "" }
            }

            ArchiveFileRows {
                objectName: "archiveFiles"
                Layout.fillWidth: true
                editor: editor
            }
        }
    }

    Rectangle {
        id: footer
        objectName: "archiveFooter"
        // A snack bar (a failed save, a copy) is lifted above the footer, not drawn over its buttons.
        Component.onCompleted: SnackBarObstacles.add(footer)
        Component.onDestruction: SnackBarObstacles.remove(footer)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: visible ? 72 : 0
        visible: !Qt.inputMethod.visible
        color: QuorinTheme.white
        QuorinDivider { anchors.top: parent.top; width: parent.width }
        Row {
            anchors.centerIn: parent
            spacing: 12
            OutlinedButton {
                objectName: "archiveFooterBackButton"
                width: 140
                iconName: "arrowBack"
                text: qsTrId("common.back")
                onClicked: root.close()
            }
            FilledButton {
                objectName: "archiveFooterSaveButton"
                width: 140
                iconName: "check"
                text: qsTrId("archive.save")
                enabled: !editor.busy
                busy: editor.busy
                onClicked: editor.save()
            }
        }
    }

    component SectionLabel: Text {
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: QuorinTheme.textColor
    }
}
