import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// What a CSV file gives before anything is added: its name, the counts, the first row errors and
// a warning about the plaintext file. Import is offered only while there are valid rows.
HostDialog {
    id: root

    objectName: "csvSummaryDialog"
    property string fileName: ""
    property int validCount: 0
    property int errorCount: 0
    property var errorLines: []
    /// "t rows · v valid · e errors" in the language's plural forms.
    property string countsText: ""

    title: qsTrId("settings.importCsv")
    initialFocusItem: buttons.cancelButton

    // The content scrolls inside what the window leaves of the dialog, so the last error and the
    // warning below the list can always be reached.
    contentItem: Flickable {
        id: scroller
        objectName: "csvSummaryScroll"
        implicitHeight: Math.min(column.implicitHeight, root.parent ? Math.max(160, root.parent.height - 260) : 360)
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Only while the content overflows: some styles draw an empty track for a bar with nothing
        // to scroll (less than a pixel is rounding, not content).
        readonly property bool overflows: contentHeight - height > 1
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {
            objectName: "csvSummaryScrollBar"
            visible: scroller.overflows
            policy: scroller.overflows ? QQC2.ScrollBar.AlwaysOn : QQC2.ScrollBar.AlwaysOff
        }
        // The list takes the wheel itself: over the content of a popup the Flickable let it pass.
        WheelHandler {
            target: null
            onWheel: (event) => {
                const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 48
                const most = Math.max(0, scroller.contentHeight - scroller.height)
                scroller.contentY = Math.max(0, Math.min(most, scroller.contentY - step))
                event.accepted = true
            }
        }

        ColumnLayout {
            id: column
            // Room on the right for the scroll bar.
            width: scroller.width - 12
            spacing: 8

            QQC2.Label {
                objectName: "csvFileName"
                Layout.fillWidth: true
                text: root.fileName
                wrapMode: Text.WrapAnywhere
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: QuorinTheme.textColor
            }
            QQC2.Label {
                objectName: "csvCounts"
                Layout.fillWidth: true
                text: root.countsText
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 14
                color: QuorinTheme.textColor
            }
            QQC2.Label {
                visible: root.errorCount > 0
                Layout.fillWidth: true
                Layout.topMargin: 4
                text: qsTrId("settings.csvErrors")
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: QuorinTheme.textColor
            }
            Repeater {
                objectName: "csvErrorLines"
                model: root.errorLines
                delegate: QQC2.Label {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    wrapMode: Text.Wrap
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 12
                    color: QuorinTheme.secondaryText
                }
            }
            QQC2.Label {
                objectName: "csvPlaintextWarning"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: qsTrId("settings.csvPlaintextWarning")
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                color: QuorinTheme.error
            }
        }
    }

    footer: DialogButtons {
        id: buttons
        objectPrefix: "csvSummary"
        acceptText: qsTrId("settings.importCount").arg(root.validCount)
        acceptEnabled: root.validCount > 0
        onCancelClicked: root.answer(false)
        onAcceptClicked: root.answer(true)
    }
}
