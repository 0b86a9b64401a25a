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

    title: qsTrId("settings.importCsv")
    initialFocusItem: buttons.cancelButton

    contentItem: QQC2.ScrollView {
        implicitHeight: Math.min(column.implicitHeight, 360)
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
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
                text: qsTrId("settings.csvCounts").arg(root.validCount + root.errorCount).arg(root.validCount).arg(root.errorCount)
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
