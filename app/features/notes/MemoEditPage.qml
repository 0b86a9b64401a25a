import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The memo editor: title, content with its hashtags, the password area, category, the section
// buttons and their sections, the record's times and history. Pushed as a page, or shown in the
// memo list's side pane (inside a Loader), where it tells the list through finished().
Rectangle {
    id: root
    objectName: "memoEditPage"

    /// The memo to edit; "" adds a new one.
    property string memoId: ""
    /// The list's search text, highlighted and scrolled to in the content.
    property string highlight: ""
    readonly property alias state: editor

    /// The editor is done: saved, deleted or left with Back.
    signal finished()

    function close() {
        root.finished()
        // A pushed page closes itself; in a side pane the list answers finished().
        Navigation.finish(root)
    }

    anchors.fill: parent
    color: QuorinTheme.background
    implicitWidth: 480
    implicitHeight: 800

    MemoEditState {
        id: editor
        objectName: "memoEditState"
        memoId: root.memoId
        highlight: root.highlight
        onCloseRequested: root.close()
        onSectionRevealed: function(name) { root.revealSection(name) }
        onHighlightChanged: root.revealMatch()
        onLoaded: root.revealMatch()
    }

    /// The section being scrolled into view ("" for none).
    property string revealing: ""

    function revealSection(name) {
        root.revealing = name
        // A section opened now is placed by the layout before the next frame is drawn: its
        // position is read after that frame, not before.
        SearchReveal.callAfterNextFrame(form, () => root.scrollToSection(name))
    }

    function scrollToSection(name) {
        const target = name === "site" ? sitePanel : name === "event" ? eventPanel
                     : name === "photo" ? photoPanel : name === "file" ? filePanel : null
        if (!target || root.revealing !== name)
            return
        const y = target.mapToItem(column, 0, 0).y + column.y - form.height * 0.1
        scrollAnimation.to = Math.max(0, Math.min(y, form.contentHeight - form.height))
        scrollAnimation.restart()
    }

    function revealMatch() {
        if (editor.highlight !== "")
            SearchReveal.revealFirstMatch("contentField", contentScroll, form, editor.highlight, editor.content)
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
            objectName: "memoBackButton"
            Accessible.name: qsTrId("common.back")
            QuorinToolTip { text: qsTrId("common.back") }
            iconName: "arrowBack"
            iconColor: QuorinTheme.textColor
            onClicked: root.close()
        }
        QQC2.Label {
            objectName: "memoPageTitle"
            Layout.fillWidth: true
            text: editor.isNew ? qsTrId("memo.addTitle") : qsTrId("memo.editTitle")
            elide: Text.ElideRight
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "memoDeleteButton"
            visible: !editor.isNew
            enabled: !editor.busy
            Accessible.name: qsTrId("memo.delete")
            QuorinToolTip { text: qsTrId("memo.delete") }
            iconName: "delete"
            iconColor: QuorinTheme.error
            onClicked: editor.remove()
        }
        FlatIconButton {
            objectName: "memoSaveButton"
            enabled: !editor.busy
            text: qsTrId("memo.save")
            onClicked: editor.save()
        }
    }

    Flickable {
        id: form
        objectName: "memoForm"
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

        NumberAnimation {
            id: scrollAnimation
            objectName: "revealAnimation"
            target: form
            property: "contentY"
            duration: 250
            easing.type: Easing.OutCubic
            // The site field takes the focus once its section stands where it was scrolled to.
            onFinished: {
                if (root.revealing === "site")
                    sitePanel.focusSite()
                root.revealing = ""
            }
        }

        ColumnLayout {
            id: column
            x: 20
            y: 12
            width: Math.min(720, form.width - 40)
            spacing: 10

            RequiredLabel { text: qsTrId("memo.titleLabel") }
            QuorinTextField {
                objectName: "titleField"
                FormFocus.first: true
                Layout.fillWidth: true
                text: editor.title
                placeholderText: qsTrId("memo.titleHint")
                onTextEdited: editor.title = text
                onAccepted: editor.save()
            }

            RequiredLabel { text: qsTrId("memo.contentLabel") }
            LongTextScrollView {
                id: contentScroll
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(3 * 22 + 28, Math.min(8 * 22 + 28, contentField.implicitHeight))
                QQC2.TextArea {
                    id: contentField
                    objectName: "contentField"
                    text: editor.content
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTrId("memo.contentHint")
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    color: QuorinTheme.textColor
                    placeholderTextColor: QuorinTheme.hintText
                    selectByMouse: true
                    topPadding: 12
                    bottomPadding: 12
                    leftPadding: 14
                    rightPadding: 14
                    onTextChanged: if (text !== editor.content) editor.content = text
                    // Tab moves on, as in every form: a tab character is not what a memo needs.
                    FormFocus.tabMovesFocus: true
                    background: Rectangle {
                        radius: QuorinTheme.inputRadius
                        color: QuorinTheme.fieldFill
                        border.color: QuorinTheme.fieldBorder(contentField.activeFocus, false).color
                        border.width: QuorinTheme.fieldBorder(contentField.activeFocus, false).width
                    }
                }
            }
            HashtagEditingController {
                textDocument: contentField.textDocument
                highlight: editor.highlight
            }

            EntryTagChips {
                objectName: "contentTags"
                Layout.fillWidth: true
                tags: editor.tags
                max: 8
            }

            MemoPasswordSection {
                Layout.fillWidth: true
                editor: editor
            }

            SectionLabel { text: qsTrId("memo.categoryLabel") }
            CategoryPickerField {
                objectName: "categoryPicker"
                Layout.fillWidth: true
                value: editor.categoryId === "" ? null : editor.categoryId
                onCategoryChosen: function(id) { editor.categoryId = id ? id : "" }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8
                ActionIcon {
                    objectName: "siteSectionButton"
                    Layout.fillWidth: true
                    iconName: "globe"
                    label: qsTrId("memo.section.site")
                    selected: editor.siteOpen
                    onClicked: editor.openSection("site")
                }
                ActionIcon {
                    objectName: "photoSectionButton"
                    Layout.fillWidth: true
                    iconName: "camera"
                    label: qsTrId("memo.section.photo")
                    selected: editor.photoOpen
                    onClicked: editor.openSection("photo")
                }
                ActionIcon {
                    objectName: "eventSectionButton"
                    Layout.fillWidth: true
                    iconName: "event"
                    label: qsTrId("memo.section.event")
                    selected: editor.eventOpen
                    onClicked: editor.openSection("event")
                }
                ActionIcon {
                    objectName: "fileSectionButton"
                    Layout.fillWidth: true
                    iconName: "attach"
                    label: qsTrId("memo.section.file")
                    selected: editor.fileOpen
                    onClicked: editor.openSection("file")
                }
            }

            MemoSitePanel {
                id: sitePanel
                objectName: "sitePanel"
                Layout.fillWidth: true
                visible: editor.siteOpen
                editor: editor
            }
            MemoPhotoPanel {
                id: photoPanel
                objectName: "photoPanel"
                Layout.fillWidth: true
                visible: editor.photoOpen
                editor: editor
            }
            MemoEventPanel {
                id: eventPanel
                objectName: "eventPanel"
                Layout.fillWidth: true
                visible: editor.eventOpen
                editor: editor
            }
            MemoFilePanel {
                id: filePanel
                objectName: "filePanel"
                Layout.fillWidth: true
                visible: editor.fileOpen
                editor: editor
            }

            Rectangle {
                objectName: "metaBox"
                visible: !editor.isNew
                Layout.fillWidth: true
                Layout.topMargin: 6
                implicitHeight: metaColumn.implicitHeight + 24
                radius: QuorinTheme.cardRadius
                color: QuorinTheme.primaryContainer
                ColumnLayout {
                    id: metaColumn
                    x: 14
                    y: 12
                    width: parent.width - 28
                    spacing: 6
                    MetaRow { label: qsTrId("memo.created"); value: editor.createdText; objectName: "createdRow" }
                    MetaRow { label: qsTrId("memo.modified"); value: editor.updatedText; objectName: "modifiedRow" }
                    FlatIconButton {
                        iconName: "history"
                        objectName: "historyButton"
                        visible: editor.history.length > 0
                        text: qsTrId("memo.viewHistory")
                        onClicked: editor.showHistory()
                    }
                }
            }
        }
    }

    Rectangle {
        id: footer
        objectName: "saveFooter"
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
                objectName: "footerBackButton"
                width: 140
                iconName: "arrowBack"
                text: qsTrId("common.back")
                onClicked: root.close()
            }
            FilledButton {
                objectName: "footerSaveButton"
                width: 140
                iconName: "check"
                text: qsTrId("memo.save")
                enabled: !editor.busy
                busy: editor.busy
                onClicked: editor.save()
            }
        }
    }

    component RequiredLabel: Row {
        property alias text: labelText.text
        Text {
            id: labelText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.textColor
        }
        Text {
            text: " *"
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            color: QuorinTheme.error
        }
    }

    component SectionLabel: Text {
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: QuorinTheme.textColor
    }

    component MetaRow: RowLayout {
        property string label
        property string value
        Text {
            text: parent.label
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: QuorinTheme.secondaryText
        }
        Item { Layout.fillWidth: true }
        Text {
            objectName: "metaValue"
            text: parent.value
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: QuorinTheme.textColor
        }
    }
}
