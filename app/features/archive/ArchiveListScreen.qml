import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The Archive tab: the vault's archive items narrowed by type, category, hashtag and search,
// sorted, as a list or a grid; from 720 wide the list and the editor side by side. The home shell
// keeps it alive, so its filters and selection last while other tabs are shown.
Rectangle {
    id: root
    objectName: "archiveListScreen"

    /// The body is wide enough for the list and the detail pane.
    readonly property bool twoPanes: width >= 720
    /// The whole window is wide enough to start a new item in the detail pane.
    readonly property bool wideWindow: Window.width >= 1100
    readonly property int listPaneWidth: 380
    readonly property string detailKey: !root.twoPanes ? ""
                                        : screenState.creatingNew ? "new"
                                        : screenState.selectedExists ? screenState.selectedId : ""

    color: QuorinTheme.background

    ArchiveListScreenState {
        id: screenState
        objectName: "archiveListState"
    }
    Component.onDestruction: screenState.leave()

    // Tab into the cards lands on the first row, Shift+Tab on the last, in whatever order the view
    // made them.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            CardFocus.entered(screenState.grid ? grid : list, root.Window.activeFocusItem)
        }
    }

    // What scrolls above the results: the information box, the type chips, the toolbar, the tag
    // filter and the count line.
    component ListHeader: ColumnLayout {
        spacing: 10

        Rectangle {
            objectName: "archiveInfoBox"
            Layout.fillWidth: true
            Layout.topMargin: 4
            implicitHeight: infoText.implicitHeight + 24
            radius: QuorinTheme.cardRadius
            color: QuorinTheme.primaryContainer
            RowLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8
                QuorinIcon {
                    Layout.alignment: Qt.AlignTop
                    name: "info"
                    size: 18
                    color: QuorinTheme.primary
                }
                Text {
                    id: infoText
                    Layout.fillWidth: true
                    text: qsTrId("archiveList.info")
                    wrapMode: Text.Wrap
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 12
                    color: QuorinTheme.textColor
                }
            }
        }

        Flow {
            objectName: "archiveTypeChips"
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: [
                    { "type": ArchiveListModel.All, "label": qsTrId("archiveList.type.all"), "key": "all" },
                    { "type": ArchiveListModel.Image, "label": qsTrId("archiveList.type.images"), "key": "images" },
                    { "type": ArchiveListModel.Doc, "label": qsTrId("archiveList.type.documents"), "key": "documents" },
                    { "type": ArchiveListModel.Archive, "label": qsTrId("archiveList.type.archives"), "key": "archives" }
                ]
                delegate: QuorinChip {
                    required property var modelData
                    objectName: "typeChip:" + modelData.key
                    text: modelData.label
                    checkable: true
                    checked: screenState.typeFilter === modelData.type
                    // A tap on the selected chip keeps it selected.
                    onClicked: {
                        screenState.typeFilter = modelData.type
                        checked = Qt.binding(() => screenState.typeFilter === modelData.type)
                    }
                }
            }
        }

        EntryListToolbar {
            objectName: "archiveListToolbar"
            Layout.fillWidth: true
            categories: screenState.categories
            selectedCategoryId: screenState.categoryFilter
            sort: screenState.sort
            grid: screenState.grid
            showGridToggle: true
            onCategoryChosen: (value) => screenState.chooseCategory(value)
            onSortChosen: (sort) => screenState.chooseSort(sort)
            onGridToggled: (grid) => screenState.chooseGrid(grid)
        }

        TagFilterBar {
            objectName: "archiveTagFilterBar"
            visible: screenState.tagFilter !== ""
            Layout.fillWidth: true
            tag: screenState.tagFilter
            onCleared: screenState.clearTagFilter()
        }

        QQC2.Label {
            objectName: "archiveCountLine"
            Layout.leftMargin: 4
            Layout.bottomMargin: 4
            text: screenState.countText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 12
            color: QuorinTheme.secondaryText
        }

        Column {
            objectName: "archiveListEmpty"
            visible: screenState.model.count === 0
            Layout.fillWidth: true
            Layout.topMargin: 40
            spacing: 10
            QuorinIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "folder"
                size: 56
                width: 56
                height: 56
                color: QuorinTheme.hintText
            }
            QQC2.Label {
                objectName: "archiveListEmptyText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("archiveList.noItems")
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                color: QuorinTheme.secondaryText
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // App bar
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 16
            Layout.rightMargin: 12
            QQC2.Label {
                objectName: "archiveTitle"
                Layout.fillWidth: true
                text: qsTrId("archiveList.title")
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 22
                font.bold: true
                color: QuorinTheme.textColor
            }
            BrandBadge { }
        }

        // The panes are anchored, not laid out: a row layout built while the tab was hidden kept
        // the detail pane out until the window was resized.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The list pane
            ColumnLayout {
                id: listPane
                objectName: "archiveListPane"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: root.twoPanes ? root.listPaneWidth : parent.width
                spacing: 8

                QuorinTextField {
                    id: searchField
                    objectName: "archiveSearchField"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    placeholderText: qsTrId("archiveList.searchHint")
                    Accessible.name: qsTrId("archiveList.searchHint")
                    leftPadding: 42
                    rightPadding: screenState.query !== "" ? 44 : 14
                    text: screenState.query
                    onTextEdited: screenState.query = text
                    QuorinIcon {
                        anchors.left: parent.left
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        name: "search"
                        size: 20
                        width: 20
                        height: 20
                        color: QuorinTheme.secondaryText
                    }
                    IconButton {
                        objectName: "archiveClearSearchButton"
                        visible: screenState.query !== ""
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "close"
                        Accessible.name: qsTrId("archiveList.clearSearch")
                        QuorinToolTip { text: qsTrId("archiveList.clearSearch") }
                        onClicked: {
                            searchField.text = ""
                            screenState.query = ""
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ListView {
                        id: list
                        objectName: "archiveList"
                        visible: !screenState.grid
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        clip: true
                        spacing: 8
                        header: visible ? listViewHeader : null
                        Component { id: listViewHeader; ListHeader { width: list.width } }
                        model: visible ? screenState.model : null
                        reuseItems: true
                        footer: Item { width: 1; height: 96 }
                        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
                        delegate: ArchiveRow {
                            id: row
                            required property int index
                            width: ListView.view.width
                            Keys.onTabPressed: (event) => CardFocus.tab(event, list, row, row.index)
                            Keys.onBacktabPressed: (event) => event.accepted = CardFocus.next(list, row, row.index, false)
                            isSelected: root.twoPanes && recordId === screenState.selectedId
                            onClicked: screenState.open(recordId, root.twoPanes)
                            onTagTapped: (tag) => screenState.setTagFilter(tag)
                        }
                    }

                    GridView {
                        id: grid
                        objectName: "archiveGrid"
                        // Two cards per row, each as wide as 0.92 of its height, 10 apart.
                        readonly property real cardWidth: cellWidth - 10
                        visible: screenState.grid
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 2
                        clip: true
                        cellWidth: Math.floor(width / 2)
                        cellHeight: cardWidth / 0.92 + 10
                        header: visible ? gridViewHeader : null
                        Component { id: gridViewHeader; ListHeader { width: grid.width - 10 } }
                        model: visible ? screenState.model : null
                        reuseItems: true
                        footer: Item { width: 1; height: 96 }
                        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
                        delegate: Item {
                            id: cell
                            required property string recordId
                            required property string titleMarked
                            required property int type
                            required property string categoryName
                            required property var tags
                            required property int attachmentCount
                            required property string updatedText
                            required property int index
                            readonly property alias card: tile
                            width: grid.cellWidth
                            height: grid.cellHeight
                            ArchiveCard {
                                id: tile
                                Keys.onTabPressed: (event) => CardFocus.tab(event, grid, tile, cell.index)
                                Keys.onBacktabPressed: (event) => event.accepted = CardFocus.next(grid, tile, cell.index, false)
                                width: grid.cardWidth
                                height: grid.cellHeight - 10
                                recordId: cell.recordId
                                titleMarked: cell.titleMarked
                                type: cell.type
                                categoryName: cell.categoryName
                                tags: cell.tags
                                attachmentCount: cell.attachmentCount
                                updatedText: cell.updatedText
                                isSelected: root.twoPanes && cell.recordId === screenState.selectedId
                                onClicked: screenState.open(cell.recordId, root.twoPanes)
                                onTagTapped: (tag) => screenState.setTagFilter(tag)
                            }
                        }
                    }
                }
            }

            QuorinDivider {
                id: paneDivider
                visible: root.twoPanes
                vertical: true
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: listPane.right
            }

            // The detail pane
            Item {
                id: detailPane
                objectName: "archiveDetailPane"
                visible: root.twoPanes
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: paneDivider.right
                anchors.right: parent.right

                Item {
                    objectName: "archiveDetailPlaceholder"
                    anchors.fill: parent
                    visible: editor.status !== Loader.Ready
                    Column {
                        anchors.centerIn: parent
                        spacing: 10
                        QuorinIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "folder"
                            size: 48
                            width: 48
                            height: 48
                            color: QuorinTheme.hintText
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: qsTrId("archiveList.title")
                            font.family: QuorinTheme.fontFamily
                            font.pixelSize: 15
                            color: QuorinTheme.secondaryText
                        }
                    }
                }

                Loader {
                    id: editor
                    objectName: "archiveDetailEditor"
                    anchors.fill: parent
                    property string shownKey: ""

                    function follow() {
                        if (root.detailKey === editor.shownKey)
                            return
                        editor.shownKey = root.detailKey
                        if (root.detailKey !== "")
                            paneFocus.opening()
                        // A fresh editor for every item: none keeps the previous one's state.
                        editor.source = ""
                        if (root.detailKey !== "")
                            editor.setSource(screenState.editorUrl, screenState.editorProperties(screenState.creatingNew ? "" : screenState.selectedId))
                        else
                            paneFocus.closed()
                    }

                    PaneFocusReturn {
                        id: paneFocus
                        pane: editor
                        fallback: list
                    }

                    Connections {
                        target: editor.item
                        ignoreUnknownSignals: true
                        function onFinished() { screenState.clearSelection() }
                    }
                    // The open editor follows the search as it changes, and loses its highlight
                    // when the search is cleared (a new item starts with none).
                    Binding {
                        target: editor.item
                        property: "highlight"
                        value: screenState.creatingNew ? "" : screenState.query
                        when: editor.status === Loader.Ready
                        restoreMode: Binding.RestoreNone
                    }
                }
                Connections {
                    target: root
                    function onDetailKeyChanged() { editor.follow() }
                }
            }
        }
    }

    // The add button
    FloatingAddButton {
        id: addButton
        objectName: "addArchiveButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: root.twoPanes ? root.width - root.listPaneWidth + 16 : 16
        anchors.bottomMargin: 16
        Accessible.name: qsTrId("archiveList.add")
        onClicked: screenState.openNew(root.wideWindow)
    }
}
