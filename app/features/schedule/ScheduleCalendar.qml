import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The month or week calendar: the month's name between the page arrows, the day names from
// Sunday, and the cells of the C++ calendar model. A horizontal swipe turns the page; the arrow
// keys move the selected day.
FocusScope {
    id: root

    required property ScheduleCalendarModel calendar
    property bool showLunar: false
    readonly property int rowHeight: showLunar ? 60 : 52
    readonly property int rows: Math.ceil(grid.count / 7)

    implicitHeight: header.height + names.height + rows * rowHeight + 8
    activeFocusOnTab: true

    Keys.onLeftPressed: root.calendar.moveSelection(-1)
    Keys.onRightPressed: root.calendar.moveSelection(1)
    Keys.onUpPressed: root.calendar.moveSelection(-7)
    Keys.onDownPressed: root.calendar.moveSelection(7)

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
        id: gridArea
        anchors.top: names.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 7
        Repeater {
            id: grid
            objectName: "calendarCells"
            model: root.calendar
            ScheduleDayCell {
                width: gridArea.width / 7
                height: root.rowHeight
                showLunar: root.showLunar
                objectName: "cell_" + iso
                onTapped: {
                    root.forceActiveFocus()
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
}
