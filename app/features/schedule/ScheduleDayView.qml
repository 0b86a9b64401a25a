import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// One day: its full date between arrows that step a calendar day back or on, then its rows. The
// date is a Tab stop of its own, where Left and Right step the day as the arrows do.
ColumnLayout {
    id: root
    objectName: "dayView"

    required property ScheduleScreenState screenState
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 8
        IconButton {
            objectName: "previousDay"
            iconName: "chevronLeft"
            Accessible.name: qsTrId("schedule.previousDay")
            onClicked: root.screenState.stepDay(-1)
        }
        QQC2.Label {
            id: dayTitle
            objectName: "dayTitle"
            Layout.fillWidth: true
            activeFocusOnTab: true
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Keys.onLeftPressed: root.screenState.stepDay(-1)
            Keys.onRightPressed: root.screenState.stepDay(1)
            FocusRing { target: dayTitle; radius: 8 }
            horizontalAlignment: Text.AlignHCenter
            text: root.screenState.selectedDayTitle
            elide: Text.ElideRight
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "nextDay"
            iconName: "chevronRight"
            Accessible.name: qsTrId("schedule.nextDay")
            onClicked: root.screenState.stepDay(1)
        }
    }
    QuorinDivider { Layout.fillWidth: true }
    ScheduleDayList {
        objectName: "dayViewList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.screenState.dayItems
        onItemTapped: (id) => root.screenState.openItem(id)
    }
}
