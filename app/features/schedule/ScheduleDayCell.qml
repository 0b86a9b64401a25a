import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// One day of the calendar: its number, the lunar label under it when asked for, and a dot per
// event (up to three). Selected days are filled indigo, today pale indigo; days outside the month
// or the range are dimmed.
Item {
    id: root

    required property int index
    required property string iso
    required property int day
    required property bool inMonth
    required property bool inRange
    required property bool today
    required property bool selected
    required property int eventCount
    required property string lunarLabel
    property bool showLunar: false

    signal tapped()

    readonly property bool outside: !inMonth || !inRange
    readonly property color numberColor: selected ? QuorinTheme.textOnPrimary
                                                  : (today ? QuorinTheme.textOnPrimaryContainer : QuorinTheme.textColor)

    Accessible.role: Accessible.Button
    Accessible.name: lunarLabel.length > 0 ? day + " (" + lunarLabel + ")" : String(day)

    Rectangle {
        objectName: "cellBackground"
        anchors.fill: parent
        anchors.margins: 3
        radius: 10
        color: root.selected ? QuorinTheme.primary : (root.today ? QuorinTheme.primaryContainer : "transparent")
        opacity: root.outside ? 0.4 : 1

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 5
            spacing: 1
            QQC2.Label {
                objectName: "cellDay"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.day
                color: root.numberColor
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 14
                font.weight: root.today || root.selected ? Font.Bold : Font.Normal
            }
            QQC2.Label {
                objectName: "cellLunar"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.showLunar
                text: root.lunarLabel
                color: root.numberColor
                opacity: root.inMonth ? 0.7 : 0.4
                font.family: QuorinTheme.fontFamily
                font.pointSize: 9
            }
        }
        Row {
            objectName: "cellMarkers"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            spacing: 3
            Repeater {
                model: Math.min(root.eventCount, 3)
                Rectangle {
                    width: 5
                    height: 5
                    radius: 2.5
                    color: root.selected ? QuorinTheme.textOnPrimary : QuorinTheme.tertiary
                }
            }
        }
    }

    TapHandler {
        enabled: root.inRange
        onTapped: root.tapped()
    }
}
