import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The filter row of an entry list: category chips (All, Uncategorized, one per category) that
// scroll sideways (also by the mouse wheel), the button of the category sheet after them, the sort menu and, when asked
// for, the list/grid toggle. It keeps no state: the list hands in its values and takes the choices.
RowLayout {
    id: root
    objectName: "entryListToolbar"

    /// Maps with "id" and "name", in the order to show.
    property var categories: []
    /// The list's category filter: undefined or null for all, "" for without category, else an id.
    property var selectedCategoryId: undefined
    /// The EntrySort by position: 0 newest, 1 oldest, 2 title A–Z, 3 title Z–A.
    property int sort: 0
    property bool grid: false
    property bool showGridToggle: true

    /// A chip was tapped (also the selected one): undefined for All, "" for Uncategorized, else an id.
    signal categoryChosen(var value)
    signal sortChosen(int sort)
    signal gridToggled(bool grid)

    readonly property bool allSelected: root.selectedCategoryId === undefined || root.selectedCategoryId === null
    readonly property var sortLabels: [qsTrId("listWidgets.sort.newest"), qsTrId("listWidgets.sort.oldest"),
                                       qsTrId("listWidgets.sort.titleAsc"), qsTrId("listWidgets.sort.titleDesc")]

    /// Opens the category sheet.
    function showCategoryManageSheet() {
        Navigation.open("qrc:/qt/qml/Quorin/widgets/CategoryManageSheet.qml")
    }

    // One order of the sort menu, checked while it is the list's.
    component SortMenuItem: QQC2.MenuItem {
        id: item
        property int position: 0
        property int current: 0
        signal picked(int position)
        objectName: "sortOption" + position
        checkable: true
        checked: item.current === item.position
        font.family: QuorinTheme.fontFamily
        // A plain check mark on the current order, no box.
        indicator: QuorinIcon {
            x: item.leftPadding
            y: (item.height - height) / 2
            visible: item.checked
            name: "check"
            size: 20
            width: 20
            height: 20
            color: QuorinTheme.primary
        }
        onTriggered: {
            item.picked(item.position)
            // Choosing flips the item; the list's value decides what is checked.
            item.checked = Qt.binding(() => item.current === item.position)
        }
    }

    spacing: 4

    Flickable {
        id: chipScroller
        objectName: "categoryChipScroller"
        Layout.fillWidth: true
        Layout.preferredHeight: chipRow.implicitHeight
        contentWidth: chipRow.implicitWidth
        contentHeight: chipRow.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FormFocus.followFocus: true

        Row {
            id: chipRow
            spacing: 6

            QuorinChip {
                objectName: "categoryChipAll"
                text: qsTrId("listWidgets.all")
                checked: root.allSelected
                implicitHeight: 30
                onClicked: root.categoryChosen(undefined)
            }
            QuorinChip {
                objectName: "categoryChipNone"
                text: qsTrId("listWidgets.uncategorized")
                checked: root.selectedCategoryId === ""
                implicitHeight: 30
                onClicked: root.categoryChosen("")
            }
            Repeater {
                objectName: "categoryChips"
                model: root.categories
                delegate: QuorinChip {
                    required property var modelData
                    objectName: "categoryChip:" + modelData.id
                    text: modelData.name
                    checked: !root.allSelected && root.selectedCategoryId === modelData.id
                    implicitHeight: 30
                    onClicked: root.categoryChosen(modelData.id)
                }
            }
        }

        // A mouse wheel turned up or down scrolls the chips sideways.
        WheelHandler {
            target: null
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: (event) => {
                const delta = event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x
                const maxX = Math.max(0, chipScroller.contentWidth - chipScroller.width)
                chipScroller.contentX = Math.max(0, Math.min(maxX, chipScroller.contentX - delta / 2))
                event.accepted = true
            }
        }
    }

    // At the end of the chips, and never scrolled out of sight with them.
    IconButton {
        objectName: "manageCategoriesButton"
        iconName: "tune"
        Layout.preferredWidth: 32
        Layout.preferredHeight: 32
        Accessible.name: qsTrId("listWidgets.manageCategories")
        QuorinToolTip { text: qsTrId("listWidgets.manageCategories") }
        onClicked: root.showCategoryManageSheet()
    }

    IconButton {
        id: sortButton
        objectName: "sortButton"
        iconName: "sort"
        Accessible.name: qsTrId("listWidgets.sort")
        QuorinToolTip { text: qsTrId("listWidgets.sort") }
        onClicked: sortMenu.open()

        QuorinMenu {
            id: sortMenu
            objectName: "sortMenu"
            y: sortButton.height
            SortMenuItem { position: 0; current: root.sort; text: root.sortLabels[0]; onPicked: (position) => root.sortChosen(position) }
            SortMenuItem { position: 1; current: root.sort; text: root.sortLabels[1]; onPicked: (position) => root.sortChosen(position) }
            SortMenuItem { position: 2; current: root.sort; text: root.sortLabels[2]; onPicked: (position) => root.sortChosen(position) }
            SortMenuItem { position: 3; current: root.sort; text: root.sortLabels[3]; onPicked: (position) => root.sortChosen(position) }
        }
    }

    IconButton {
        objectName: "gridToggle"
        visible: root.showGridToggle
        iconName: root.grid ? "listView" : "gridView"
        Accessible.name: root.grid ? qsTrId("listWidgets.listView") : qsTrId("listWidgets.gridView")
        QuorinToolTip { text: parent.Accessible.name }
        onClicked: root.gridToggled(!root.grid)
    }
}
