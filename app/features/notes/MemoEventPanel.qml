import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The event section: the kind of date, the date itself, the yearly repeat and calendar, and the
// reminders ahead of a due date. Choices a kind does not offer stay in the form and are not saved.
EditorPanel {
    id: root

    required property MemoEditState editor
    readonly property bool expiry: editor.eventKind === MemoEditState.Expiry

    title: qsTrId("memo.eventType")

    // Held by a plain item: the control's natural width follows its own width.
    Item {
        Layout.fillWidth: true
        implicitHeight: kindControl.implicitHeight
    SegmentedControl {
        id: kindControl
        objectName: "eventKindControl"
        width: parent.width
        segments: [qsTrId("memo.kind.birthday"), qsTrId("memo.kind.anniversary"), qsTrId("memo.kind.expiry")]
        currentIndex: root.editor.eventKind === MemoEditState.Birthday ? 0
                    : root.editor.eventKind === MemoEditState.Anniversary ? 1 : 2
        onActivated: function(index) {
            root.editor.eventKind = index === 0 ? MemoEditState.Birthday
                                  : index === 1 ? MemoEditState.Anniversary : MemoEditState.Expiry
        }
    }
    }

    OutlinedButton {
        objectName: "eventDateButton"
        Layout.fillWidth: true
        iconName: "event"
        text: root.editor.hasEventDate ? root.editor.eventDateText : qsTrId("memo.selectDate")
        onClicked: root.editor.pickEventDate()
    }

    Item {
        visible: root.expiry
        Layout.fillWidth: true
        implicitHeight: repeatControl.implicitHeight
        SegmentedControl {
            id: repeatControl
            objectName: "repeatControl"
            width: parent.width
            segments: [qsTrId("memo.oneTime"), qsTrId("memo.repeatsYearly")]
            currentIndex: root.editor.repeatYearly ? 1 : 0
            onActivated: function(index) { root.editor.repeatYearly = index === 1 }
        }
    }

    RowLayout {
        objectName: "calendarRow"
        visible: !root.expiry || root.editor.repeatYearly
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: qsTrId("memo.repeatsYearly")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            color: QuorinTheme.textColor
        }
        QuorinChip {
            objectName: "solarChip"
            checkable: true
            checked: !root.editor.lunar
            text: qsTrId("memo.solar")
            onClicked: { root.editor.lunar = false; checked = Qt.binding(() => !root.editor.lunar) }
        }
        QuorinChip {
            objectName: "lunarChip"
            checkable: true
            checked: root.editor.lunar
            text: qsTrId("memo.lunar")
            onClicked: { root.editor.lunar = true; checked = Qt.binding(() => root.editor.lunar) }
        }
    }

    ColumnLayout {
        objectName: "alarmBox"
        visible: root.expiry
        Layout.fillWidth: true
        spacing: 0
        Text {
            text: qsTrId("memo.alarms")
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            color: QuorinTheme.textColor
        }
        Repeater {
            model: [qsTrId("memo.alarm.month"), qsTrId("memo.alarm.week"), qsTrId("memo.alarm.day")]
            delegate: QuorinCheckBox {
                required property string modelData
                required property int index
                objectName: "alarmCheck" + index
                text: modelData
                font.family: QuorinTheme.fontFamily
                checked: root.editor.preAlarms.indexOf(index) >= 0
                onToggled: {
                    root.editor.togglePreAlarm(index)
                    checked = Qt.binding(() => root.editor.preAlarms.indexOf(index) >= 0)
                }
            }
        }
    }
}
