import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The month or week calendar with the selected day's rows: side by side from 720 wide (the
// calendar scrolling, the rows in a 340-wide column), else the rows under the calendar.
Item {
    id: root
    objectName: "calendarView"

    required property ScheduleScreenState screenState
    readonly property bool sideBySide: width >= 720

    GridLayout {
        anchors.fill: parent
        columns: root.sideBySide ? 3 : 1
        rowSpacing: 0
        columnSpacing: 0

        Flickable {
            id: pane
            objectName: "calendarPane"
            Layout.fillWidth: true
            Layout.fillHeight: root.sideBySide
            Layout.preferredHeight: root.sideBySide ? -1 : calendar.implicitHeight
            contentWidth: width
            contentHeight: calendar.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            clip: true
            ScheduleCalendar {
                id: calendar
                objectName: "calendar"
                x: 8
                width: pane.width - 16
                height: implicitHeight
                calendar: root.screenState.calendar
                showLunar: root.screenState.lunarCalendar
            }
        }
        QuorinDivider {
            objectName: "calendarDivider"
            vertical: root.sideBySide
            Layout.fillWidth: !root.sideBySide
            Layout.fillHeight: root.sideBySide
        }
        ScheduleDayList {
            objectName: "calendarDayList"
            Layout.preferredWidth: root.sideBySide ? 340 : -1
            Layout.fillWidth: !root.sideBySide
            Layout.fillHeight: true
            model: root.screenState.dayItems
            onItemTapped: (id) => root.screenState.openItem(id)
        }
    }
}
