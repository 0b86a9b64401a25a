import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorin

// Adds a schedule event or changes one: the memo's title, note and event date. Closes with true
// after a save, a removal of the date, a deletion or the return from the full memo editor; going
// back discards the form. Its logic is ScheduleEditScreenState.
Rectangle {
    id: root
    objectName: "scheduleEditPage"

    /// The memo to edit; "" adds a new event.
    property string entryId: ""

    anchors.fill: parent
    color: QuorinTheme.background

    ScheduleEditScreenState {
        id: form
        objectName: "scheduleEditState"
        entryId: root.entryId
        onCloseRequested: (result) => Navigation.finish(root, result)
    }

    // Escape leaves as the back arrow does, from wherever the focus is on the page.
    Keys.onEscapePressed: backButton.clicked()

    // The screen below takes no clicks or wheel turns through the page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Component.onCompleted: if (!form.editing) titleField.forceActiveFocus()

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 4

        IconButton {
            id: backButton
            objectName: "scheduleEditBack"
            Accessible.name: qsTrId("common.back")
            QuorinToolTip { text: qsTrId("common.back") }
            iconName: "arrowBack"
            iconColor: QuorinTheme.textColor
            onClicked: Navigation.finish(root)
        }
        QQC2.Label {
            objectName: "scheduleEditTitle"
            Layout.fillWidth: true
            text: form.editing ? qsTrId("schedule.editTitle") : qsTrId("schedule.add")
            elide: Text.ElideRight
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        IconButton {
            objectName: "deleteButton"
            visible: form.editing
            enabled: !form.saving
            iconName: "delete"
            Accessible.name: qsTrId("schedule.delete")
            QuorinToolTip { text: qsTrId("schedule.delete") }
            onClicked: form.remove()
        }
        FlatIconButton {
            objectName: "saveButton"
            enabled: !form.saving
            text: qsTrId("schedule.save")
            font.pixelSize: 15
            font.weight: Font.DemiBold
            onClicked: form.save()
        }
        Item { Layout.preferredWidth: 8 }
    }

    Flickable {
        id: scroller
        objectName: "scheduleEditScroller"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FormFocus.followFocus: true
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }

        ColumnLayout {
            id: column
            width: Math.min(560, scroller.width - 32)
            x: (scroller.width - width) / 2
            y: 16
            spacing: 12

            FieldHeading { text: qsTrId("schedule.field.title") }
            QuorinTextField {
                id: titleField
                objectName: "titleField"
                Layout.fillWidth: true
                Accessible.name: qsTrId("schedule.field.title")
                text: form.title
                onTextChanged: form.title = text
                onAccepted: notesField.forceActiveFocus()
            }

            FieldHeading { text: qsTrId("schedule.field.notes") }
            // Three to six lines high; longer notes scroll inside.
            Flickable {
                id: notesScroller
                readonly property real lineHeight: notesField.font.pixelSize * 1.45
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(Math.max(3 * lineHeight, Math.min(6 * lineHeight, notesField.contentHeight))
                                                   + notesField.topPadding + notesField.bottomPadding)
                contentWidth: width
                contentHeight: notesField.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                QQC2.TextArea.flickable: QQC2.TextArea {
                    id: notesField
                    objectName: "notesField"
                    Accessible.name: qsTrId("schedule.field.notes")
                    text: form.notes
                    onTextChanged: form.notes = text
                    // Tab moves on through the form rather than typing a tab character.
                    FormFocus.tabMovesFocus: true
                    wrapMode: TextEdit.Wrap
                    leftPadding: 14
                    rightPadding: 14
                    topPadding: 12
                    bottomPadding: 12
                    color: QuorinTheme.textColor
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    background: Rectangle {
                        radius: QuorinTheme.inputRadius
                        color: QuorinTheme.fieldFill
                        border.color: notesField.activeFocus ? QuorinTheme.primary : QuorinTheme.outlineVariant
                        border.width: 1.4
                    }
                }
            }

            OutlinedButton {
                objectName: "dateButton"
                Layout.fillWidth: true
                minimumHeight: 48
                iconName: "event"
                text: form.hasDate ? form.dateText : qsTrId("schedule.selectDate")
                onClicked: form.pickDate()
            }

            FieldHeading { text: qsTrId("schedule.eventType") }
            SegmentedControl {
                objectName: "kindSwitch"
                Layout.fillWidth: true
                segments: [qsTrId("eventKind.birthday"), qsTrId("eventKind.anniversary"), qsTrId("eventKind.expiry")]
                currentIndex: form.kind
                onActivated: (index) => form.kind = index
            }

            FieldHeading { visible: form.kind === ScheduleEditScreenState.Expiry; text: qsTrId("schedule.repeat") }
            SegmentedControl {
                objectName: "repeatSwitch"
                visible: form.kind === ScheduleEditScreenState.Expiry
                Layout.fillWidth: true
                segments: [qsTrId("schedule.oneTime"), qsTrId("schedule.repeatsYearly")]
                currentIndex: form.repeatYearly ? 1 : 0
                onActivated: (index) => form.repeatYearly = index === 1
            }

            SegmentedControl {
                objectName: "calendarSwitch"
                visible: !(form.kind === ScheduleEditScreenState.Expiry && !form.repeatYearly)
                Layout.fillWidth: true
                segments: [qsTrId("schedule.solar"), qsTrId("schedule.lunar")]
                currentIndex: form.calendar
                onActivated: (index) => form.calendar = index
            }

            FieldHeading { visible: form.kind === ScheduleEditScreenState.Expiry; text: qsTrId("schedule.alarms") }
            Repeater {
                model: form.kind === ScheduleEditScreenState.Expiry
                       ? [qsTrId("schedule.alarm.month"), qsTrId("schedule.alarm.week"), qsTrId("schedule.alarm.day")] : []
                QuorinCheckBox {
                    required property string modelData
                    required property int index
                    objectName: "alarm" + index
                    Layout.fillWidth: true
                    text: modelData
                    font.family: QuorinTheme.fontFamily
                    checked: form.preAlarms.indexOf(index) >= 0
                    onToggled: form.setPreAlarm(index, checked)
                }
            }

            Rectangle {
                objectName: "extrasPanel"
                visible: form.hasExtras
                Layout.fillWidth: true
                implicitHeight: extras.implicitHeight + 24
                radius: QuorinTheme.cardRadius
                color: QuorinTheme.primaryContainer
                ColumnLayout {
                    id: extras
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 8
                    QQC2.Label {
                        Layout.fillWidth: true
                        text: qsTrId("schedule.extras")
                        wrapMode: Text.Wrap
                        color: QuorinTheme.textOnPrimaryContainer
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 13
                    }
                    OutlinedButton {
                        objectName: "fullEditorButton"
                        enabled: !form.saving
                        minimumHeight: 44
                        iconName: "openInNew"
                        text: qsTrId("schedule.fullEditor")
                        onClicked: form.openFullEditor()
                    }
                }
            }

            OutlinedButton {
                objectName: "removeScheduleButton"
                visible: form.editing
                enabled: !form.saving
                Layout.fillWidth: true
                iconName: "eventBusy"
                text: qsTrId("schedule.remove")
                onClicked: form.detach()
            }
        }
    }

    // A field's or a choice's heading: stays above it whatever the field holds.
    component FieldHeading: QQC2.Label {
        color: QuorinTheme.textColor
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
}
