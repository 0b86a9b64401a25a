import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The date picker: a month grid, Sunday first, between the first and last selectable days. A tap
// selects a day and OK picks it (a double tap picks at once); the keyboard works as in a calendar:
// the arrows move the day, PageUp/PageDown the month (with Shift the year), Enter picks and Escape
// cancels; the month and the year can also be chosen from their lists. The answer is
// the picked day as "yyyy-MM-dd"; a cancel answers none.
HostDialog {
    id: root

    objectName: "datePickerDialog"
    property string firstDate: ""
    property string initialDate: ""
    property string lastDate: ""
    readonly property alias model: days

    title: ""
    width: Math.min(parent ? parent.width - 32 : 360, 360)
    leftPadding: 16
    rightPadding: 16
    topPadding: 4
    initialFocusItem: grid

    function pick() {
        root.answer(days.cursorIso)
    }

    DatePickerModel {
        id: days
        language: AppLocalizations.language
        Component.onCompleted: configure(root.firstDate, root.initialDate, root.lastDate)
    }

    header: Column {
        leftPadding: 24
        rightPadding: 24
        topPadding: 20
        bottomPadding: 8
        spacing: 4
        QQC2.Label {
            objectName: "dialogTitle"
            text: root.title !== "" ? root.title : qsTrId("dialogs.date.title")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.secondaryText
        }
        QQC2.Label {
            objectName: "datePickerCursorTitle"
            text: days.cursorTitle
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 26
            font.bold: true
            color: QuorinTheme.textColor
        }
    }

    contentItem: Column {
        spacing: 4

        Item {
            width: parent.width
            height: 44
            // The month and the year are chosen directly, as in a desktop date picker: a day decades
            // away is two choices off, not hundreds of presses of the arrows.
            Row {
                objectName: "datePickerMonthTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Accessible.name: days.monthTitle
                QuorinComboBox {
                    id: monthBox
                    objectName: "datePickerMonthBox"
                    flat: true
                    // Room for both choices and the arrows in the narrowest dialog.
                    width: 136
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    model: days.monthNames
                    currentIndex: days.month - 1
                    Accessible.name: qsTrId("dialogs.date.month")
                    onActivated: (index) => {
                        monthBox.currentIndex = Qt.binding(() => days.month - 1)
                        days.showYearMonth(days.year, index + 1)
                    }
                }
                QuorinComboBox {
                    id: yearBox
                    objectName: "datePickerYearBox"
                    flat: true
                    width: 96
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    model: days.years
                    currentIndex: days.years.indexOf(days.year)
                    Accessible.name: qsTrId("dialogs.date.year")
                    onActivated: (index) => showYear(index)

                    function showYear(index) {
                        yearBox.currentIndex = Qt.binding(() => days.years.indexOf(days.year))
                        days.showYearMonth(days.years[index], days.month)
                    }

                    // Digits typed within a second of each other make one search, so "1985" reaches
                    // 1985; the box's own search would start again at every digit.
                    property string typed: ""
                    Timer {
                        id: typeAhead
                        interval: 1000
                        onTriggered: yearBox.typed = ""
                    }
                    Keys.onPressed: (event) => {
                        if (event.text.length !== 1 || event.text < "0" || event.text > "9")
                            return
                        event.accepted = true
                        yearBox.typed = (typeAhead.running ? yearBox.typed : "") + event.text
                        typeAhead.restart()
                        const index = days.years.findIndex((year) => String(year).startsWith(yearBox.typed))
                        if (index < 0)
                            return
                        yearBox.popup.close()
                        showYear(index)
                    }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                IconButton {
                    id: previous
                    objectName: "datePickerPrevious"
                    iconName: "chevronLeft"
                    enabled: days.canGoBack
                    Accessible.name: qsTrId("dialogs.date.previousMonth")
                    KeyNavigation.tab: next
                    onClicked: days.moveMonths(-1)
                }
                IconButton {
                    id: next
                    objectName: "datePickerNext"
                    iconName: "chevronRight"
                    enabled: days.canGoForward
                    Accessible.name: qsTrId("dialogs.date.nextMonth")
                    KeyNavigation.tab: buttons.cancelButton
                    onClicked: days.moveMonths(1)
                }
            }
        }

        Row {
            Repeater {
                model: days.dayNames
                QQC2.Label {
                    required property string modelData
                    width: grid.cellWidth
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: modelData
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: QuorinTheme.secondaryText
                }
            }
        }

        GridView {
            id: grid
            objectName: "datePickerGrid"
            width: cellWidth * 7
            height: cellHeight * 6
            cellWidth: 46
            cellHeight: 42
            interactive: false
            focus: true
            activeFocusOnTab: true
            model: days
            currentIndex: -1
            // One round through the dialog for Tab and Shift+Tab alike: this also sends Tab from OK
            // back to the days, which the window's own order would skip.
            KeyNavigation.tab: monthBox
            KeyNavigation.backtab: buttons.acceptButton
            Accessible.role: Accessible.Table
            Accessible.name: days.cursorTitle

            Keys.onPressed: (event) => {
                switch (event.key) {
                case Qt.Key_Left: days.moveDays(-1); break
                case Qt.Key_Right: days.moveDays(1); break
                case Qt.Key_Up: days.moveDays(-7); break
                case Qt.Key_Down: days.moveDays(7); break
                case Qt.Key_PageUp: days.moveMonths(event.modifiers & Qt.ShiftModifier ? -12 : -1); break
                case Qt.Key_PageDown: days.moveMonths(event.modifiers & Qt.ShiftModifier ? 12 : 1); break
                case Qt.Key_Return:
                case Qt.Key_Enter: root.pick(); break
                default: return
                }
                event.accepted = true
            }

            FocusRing { target: grid; inset: -2; radius: 12 }

            delegate: QQC2.AbstractButton {
                id: cell
                required property string iso
                required property int day
                required property bool inMonth
                required property bool selectable
                required property bool today
                required property bool isCursor
                required property int index

                objectName: "dateCell" + index
                width: grid.cellWidth
                height: grid.cellHeight
                visible: inMonth
                enabled: selectable
                focusPolicy: Qt.NoFocus
                Accessible.name: iso
                // A tap only selects: were it to close the dialog, the OK press that usually follows
                // would land on the form below (often on the button that opens this picker again).
                onClicked: days.setCursorIso(cell.iso)
                onDoubleClicked: {
                    days.setCursorIso(cell.iso)
                    root.pick()
                }

                background: Rectangle {
                    anchors.centerIn: parent
                    width: 38
                    height: 38
                    radius: 19
                    color: cell.isCursor ? QuorinTheme.primary
                                         : (cell.hovered && cell.enabled ? QuorinTheme.primaryContainer : "transparent")
                    border.width: cell.today && !cell.isCursor ? 1 : 0
                    border.color: QuorinTheme.primary
                }
                contentItem: QQC2.Label {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: cell.day
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 14
                    font.weight: cell.isCursor || cell.today ? Font.Bold : Font.Normal
                    color: cell.isCursor ? QuorinTheme.textOnPrimary
                                         : (cell.enabled ? (cell.today ? QuorinTheme.primary : QuorinTheme.textColor)
                                                         : Qt.rgba(0.106, 0.125, 0.188, 0.30))
                }
            }
        }
    }

    footer: DialogButtons {
        id: buttons
        objectPrefix: "datePicker"
        acceptText: qsTrId("common.ok")
        onCancelClicked: root.answer(undefined)
        onAcceptClicked: root.pick()
    }
}
