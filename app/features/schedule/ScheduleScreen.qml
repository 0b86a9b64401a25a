import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The Schedule tab: every dated memo at its next occurrence as a list or on a month, week or day
// calendar, narrowed by kind; the add button opens the schedule editor. Its logic is
// ScheduleScreenState; the home shell keeps it alive across tab switches.
Rectangle {
    id: root
    objectName: "scheduleScreen"

    color: QuorinTheme.background

    ScheduleScreenState {
        id: schedule
        objectName: "scheduleState"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 16
            spacing: 0
            QQC2.Label {
                Layout.fillWidth: true
                text: qsTrId("schedule.title")
                elide: Text.ElideRight
                color: QuorinTheme.textColor
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 22
                font.weight: Font.Bold
            }
            BrandBadge { }
            Item { Layout.preferredWidth: 12 }
        }

        SegmentedControl {
            objectName: "viewSwitch"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            segments: [qsTrId("schedule.view.list"), qsTrId("schedule.view.month"),
                       qsTrId("schedule.view.week"), qsTrId("schedule.view.day")]
            currentIndex: schedule.view
            onActivated: (index) => schedule.view = index
        }

        Flickable {
            objectName: "filterRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.topMargin: 8
            contentWidth: chips.implicitWidth + 32
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            FormFocus.followFocus: true
            Row {
                id: chips
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Repeater {
                    model: [qsTrId("schedule.filter.all"), qsTrId("schedule.filter.anniversary"),
                            qsTrId("schedule.filter.expiry")]
                    QuorinChip {
                        required property string modelData
                        required property int index
                        objectName: "filterChip" + index
                        text: modelData
                        checkable: false
                        checked: schedule.filter === index
                        onClicked: schedule.filter = index
                    }
                }
            }
        }

        Item {
            id: body
            objectName: "scheduleBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8

            Column {
                objectName: "emptyState"
                anchors.centerIn: parent
                visible: schedule.empty
                spacing: 8
                QuorinIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56
                    height: 56
                    size: 56
                    name: "event"
                    color: QuorinTheme.secondaryText
                }
                QQC2.Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("schedule.empty")
                    color: QuorinTheme.textColor
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
                QQC2.Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("schedule.emptyHint")
                    color: QuorinTheme.secondaryText
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 13
                }
            }

            ListView {
                objectName: "scheduleList"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                visible: !schedule.empty && schedule.view === ScheduleScreenState.List
                clip: true
                spacing: 8
                bottomMargin: 88
                model: schedule.items
                boundsBehavior: Flickable.StopAtBounds
                QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
                delegate: ScheduleTile {
                    width: ListView.view.width
                    onTapped: (id) => schedule.openItem(id)
                }
            }

            Loader {
                anchors.fill: parent
                active: !schedule.empty
                        && (schedule.view === ScheduleScreenState.Month || schedule.view === ScheduleScreenState.Week)
                visible: active
                sourceComponent: ScheduleCalendarView { screenState: schedule }
            }

            Loader {
                anchors.fill: parent
                active: !schedule.empty && schedule.view === ScheduleScreenState.Day
                visible: active
                sourceComponent: ScheduleDayView { screenState: schedule }
            }
        }
    }

    FloatingAddButton {
        id: addButton
        objectName: "addScheduleButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        Accessible.name: qsTrId("schedule.add")
        QuorinToolTip { text: qsTrId("schedule.add") }
        onClicked: schedule.addSchedule()
    }
}
