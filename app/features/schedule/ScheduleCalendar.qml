import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The month or week calendar: the month's name between the page arrows, the day names from
// Sunday, and the cells of the C++ calendar model. A horizontal swipe turns the page; the arrow
// keys move the selected day while the day grid has the focus (it is a Tab stop of its own, after
// the page arrows, and shows a ring while the keyboard is on it).
FocusScope {
    id: root

    required property ScheduleCalendarModel calendar
    property bool showLunar: false
    readonly property int rowHeight: showLunar ? 60 : 52
    readonly property int rows: Math.ceil(grid.count / 7)

    implicitHeight: header.height + names.height + rows * rowHeight + 8

    RowLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        height: 48
        IconButton {
            objectName: "previousPage"
            iconName: "chevronLeft"
            enabled: root.calendar.canGoBack
            Accessible.name: qsTrId("schedule.previousPage")
            onClicked: root.calendar.previousPage()
        }
        QQC2.Label {
            objectName: "calendarTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: root.calendar.title
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "nextPage"
            iconName: "chevronRight"
            enabled: root.calendar.canGoForward
            Accessible.name: qsTrId("schedule.nextPage")
            onClicked: root.calendar.nextPage()
        }
    }

    Row {
        id: names
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 28
        Repeater {
            model: root.calendar.dayNames
            QQC2.Label {
                required property string modelData
                required property int index
                width: names.width / 7
                horizontalAlignment: Text.AlignHCenter
                text: modelData
                color: index === 0 ? QuorinTheme.error : QuorinTheme.secondaryText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
            }
        }
    }

    Grid {
        id: days
        objectName: "calendarDays"
        anchors.top: names.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 7
        // The item the scope hands the focus to, so a tap on a cell focuses the grid, not the
        // arrow last focused.
        focus: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Table
        Accessible.name: root.calendar.title

        // The ring is for the keyboard: a tap on a cell focuses the grid without it.
        property bool pointerFocus: false
        readonly property bool visualFocus: activeFocus && !pointerFocus
        onActiveFocusChanged: if (!activeFocus) pointerFocus = false

        Keys.onPressed: (event) => {
            let step = 0
            switch (event.key) {
            case Qt.Key_Left: step = -1; break
            case Qt.Key_Right: step = 1; break
            case Qt.Key_Up: step = -7; break
            case Qt.Key_Down: step = 7; break
            default: return
            }
            days.pointerFocus = false
            root.calendar.moveSelection(step)
            event.accepted = true
        }

        Repeater {
            id: grid
            objectName: "calendarCells"
            model: root.calendar
            ScheduleDayCell {
                width: days.width / 7
                height: root.rowHeight
                showLunar: root.showLunar
                objectName: "cell_" + iso
                onTapped: {
                    days.pointerFocus = true
                    days.forceActiveFocus(Qt.MouseFocusReason)
                    root.calendar.selectCell(index)
                }
            }
        }
        DragHandler {
            id: swipe
            target: null
            xAxis.enabled: true
            yAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return
                if (translation.x > 60)
                    root.calendar.previousPage()
                else if (translation.x < -60)
                    root.calendar.nextPage()
            }
        }
    }
    // Beside the grid, not in it: the grid would place the ring as one of its cells.
    FocusRing { target: days; anchors.fill: days; inset: -2; radius: 12 }
}
