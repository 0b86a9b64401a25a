import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// One checklist line: grey "●" while its field is empty, green "✓" when the rule is met, red "✕"
// otherwise; the label takes the mark's colour.
Row {
    id: root

    property bool met: false
    property bool hasText: false
    property string label
    readonly property string mark: !hasText ? "●" : (met ? "✓" : "✕")
    readonly property color tone: !hasText ? QuorinTheme.secondaryText : (met ? QuorinTheme.tertiary : QuorinTheme.error)

    spacing: 8

    QQC2.Label {
        objectName: "ruleMark"
        width: 14
        horizontalAlignment: Text.AlignHCenter
        text: root.mark
        color: root.tone
        font.family: QuorinTheme.fontFamily
        font.pixelSize: root.hasText ? 13 : 8
        anchors.verticalCenter: parent.verticalCenter
    }
    QQC2.Label {
        objectName: "ruleLabel"
        text: root.label
        color: root.tone
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
    }
}
