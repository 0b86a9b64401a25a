import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The Notes tab: the memos without an event date, searched, filtered and sorted, as a list or a
// grid; from 720 wide the list and the editor side by side. The home shell keeps it alive, so its
// search, filters and selection last while other tabs are shown.
Rectangle {
    id: root
    objectName: "memoListScreen"

    /// The body is wide enough for the list and the side pane.
    readonly property bool twoPanes: width >= 720
    /// The whole window is wide enough to start a new memo beside the list.
    readonly property bool wideWindow: Window.width >= 1100
    readonly property bool gridShown: screenState.grid && !root.twoPanes
    readonly property string detailKey: !root.twoPanes ? ""
                                        : screenState.creatingNew ? "new"
                                        : screenState.selectedExists ? screenState.selectedId : ""

    color: QuorinTheme.background

    MemoListScreenState {
        id: screenState
        objectName: "memoListState"
    }
    Component.onDestruction: screenState.leave()

    // Tab into the cards lands on the first row, Shift+Tab on the last, in whatever order the view
    // made them.
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            CardFocus.entered(root.gridShown ? grid : list, root.Window.activeFocusItem)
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
                objectName: "notesTitle"
                Layout.fillWidth: true
                text: qsTrId("notesList.title")
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 22
                font.bold: true
                color: QuorinTheme.textColor
            }
            BrandBadge { }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            // The list pane
            ColumnLayout {
                id: listPane
                objectName: "listPane"
                Layout.fillHeight: true
                Layout.fillWidth: !root.twoPanes
                Layout.preferredWidth: root.twoPanes ? 320 : -1
                Layout.maximumWidth: root.twoPanes ? 320 : Number.POSITIVE_INFINITY
                spacing: 8

                QuorinTextField {
                    id: searchField
                    objectName: "memoSearchField"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    placeholderText: qsTrId("notesList.searchHint")
                    Accessible.name: qsTrId("notesList.searchHint")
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
                        objectName: "clearSearchButton"
                        visible: screenState.query !== ""
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        iconName: "close"
                        Accessible.name: qsTrId("notesList.clearSearch")
                        QuorinToolTip { text: qsTrId("notesList.clearSearch") }
                        onClicked: {
                            searchField.text = ""
                            screenState.query = ""
                        }
                    }
                }

                EntryListToolbar {
                    objectName: "memoListToolbar"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 8
                    categories: screenState.categories
                    selectedCategoryId: screenState.categoryFilter
                    sort: screenState.sort
                    grid: screenState.grid
                    showGridToggle: !root.twoPanes
                    onCategoryChosen: (value) => screenState.chooseCategory(value)
                    onSortChosen: (sort) => screenState.chooseSort(sort)
                    onGridToggled: (grid) => screenState.chooseGrid(grid)
                }

                TagFilterBar {
                    objectName: "memoTagFilterBar"
                    visible: screenState.tagFilter !== ""
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    tag: screenState.tagFilter
                    onCleared: screenState.clearTagFilter()
                }

                QQC2.Label {
                    objectName: "memoCountLine"
                    Layout.leftMargin: 16
                    text: screenState.countText
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 12
                    color: QuorinTheme.secondaryText
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Column {
                        objectName: "memoListEmpty"
                        visible: screenState.model.count === 0
                        anchors.centerIn: parent
                        spacing: 10
                        QuorinIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: screenState.searchActive ? "searchOff" : "note"
                            size: 56
                            width: 56
                            height: 56
                            color: QuorinTheme.hintText
                        }
                        QQC2.Label {
                            objectName: "memoListEmptyText"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: screenState.searchActive ? qsTrId("notesList.noResults") : qsTrId("notesList.noItems")
                            font.family: QuorinTheme.fontFamily
                            font.pixelSize: 15
                            color: QuorinTheme.secondaryText
                        }
                    }

                    ListView {
                        id: list
                        objectName: "memoList"
                        visible: screenState.model.count > 0 && !root.gridShown
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        clip: true
                        spacing: 8
                        model: visible ? screenState.model : null
                        reuseItems: true
                        footer: Item { width: 1; height: 96 }
                        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
                        delegate: MemoCard {
                            id: card
                            required property int index
                            width: ListView.view.width
                            isSelected: root.twoPanes && recordId === screenState.selectedId
                            onClicked: screenState.open(recordId, root.twoPanes)
                            onTagTapped: (tag) => screenState.setTagFilter(tag)
                            Keys.onTabPressed: (event) => CardFocus.tab(event, list, card, card.index)
                            Keys.onBacktabPressed: (event) => event.accepted = CardFocus.next(list, card, card.index, false)
                        }
                    }

                    GridView {
                        id: grid
                        objectName: "memoGrid"
                        readonly property int columns: Math.max(1, Math.ceil((width + 8) / (220 + 8)))
                        visible: screenState.model.count > 0 && root.gridShown
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 4
                        clip: true
                        cellWidth: width / columns
                        cellHeight: 112 + 8
                        model: visible ? screenState.model : null
                        reuseItems: true
                        footer: Item { width: 1; height: 96 }
                        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
                        delegate: Item {
                            id: cell
                            required property string recordId
                            required property string titleMarked
                            required property string noteMarked
                            required property string note
                            required property string categoryName
                            required property var tags
                            required property string updatedText
                            required property int index
                            readonly property alias card: tile
                            width: grid.cellWidth
                            height: grid.cellHeight
                            MemoGridCard {
                                id: tile
                                width: cell.width - 8
                                Keys.onTabPressed: (event) => CardFocus.tab(event, grid, tile, cell.index)
                                Keys.onBacktabPressed: (event) => event.accepted = CardFocus.next(grid, tile, cell.index, false)
                                height: 112
                                recordId: cell.recordId
                                titleMarked: cell.titleMarked
                                noteMarked: cell.noteMarked
                                note: cell.note
                                categoryName: cell.categoryName
                                tags: cell.tags
                                updatedText: cell.updatedText
                                onClicked: screenState.open(cell.recordId, root.twoPanes)
                                onTagTapped: (tag) => screenState.setTagFilter(tag)
                            }
                        }
                    }
                }
            }

            QuorinDivider {
                visible: root.twoPanes
                vertical: true
                Layout.fillHeight: true
            }

            // The side pane
            Item {
                id: detailPane
                objectName: "detailPane"
                visible: root.twoPanes
                Layout.fillWidth: true
                Layout.fillHeight: true

                DetailPlaceholder {
                    anchors.fill: parent
                    visible: editor.status !== Loader.Ready
                }

                Loader {
                    id: editor
                    objectName: "detailEditor"
                    anchors.fill: parent
                    property string shownKey: ""

                    function follow() {
                        if (root.detailKey === editor.shownKey)
                            return
                        editor.shownKey = root.detailKey
                        if (root.detailKey !== "")
                            paneFocus.opening()
                        // A fresh editor for every memo: none keeps the previous one's screenState.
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
                    // when the search is cleared (a new memo starts with none).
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
        objectName: "addMemoButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: root.twoPanes ? root.width - 320 + 16 : 16
        anchors.bottomMargin: 16
        Accessible.name: qsTrId("notesList.add")
        onClicked: screenState.openNew(root.wideWindow)
    }
}
