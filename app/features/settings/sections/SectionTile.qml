import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// One row of a settings section: a leading icon, the title with an optional subtitle under it, and
// an optional control at its end. Tapping the row emits clicked.
RowButton {
    id: root

    property string iconName
    property string title
    property string subtitle
    property color subtitleColor: QuorinTheme.secondaryText
    /// Shown at the row's end (a button, a switch, a value).
    property Component trailing: null

    width: parent ? parent.width : implicitWidth
    implicitHeight: Math.max(56, row.implicitHeight + 16)
    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    Accessible.name: title
    Accessible.description: subtitle

    contentItem: RowLayout {
        id: row
        spacing: 16

        QuorinIcon {
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            visible: root.iconName !== ""
            name: root.iconName
            color: root.enabled ? QuorinTheme.secondaryText : QuorinTheme.hintText
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            QQC2.Label {
                objectName: root.objectName + "Title"
                Layout.fillWidth: true
                text: root.title
                wrapMode: Text.Wrap
                color: root.enabled ? QuorinTheme.textColor : QuorinTheme.hintText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
            }
            QQC2.Label {
                objectName: root.objectName + "Subtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                wrapMode: Text.Wrap
                color: root.enabled ? root.subtitleColor : QuorinTheme.hintText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
                lineHeight: 1.15
            }
        }
        Loader {
            Layout.alignment: Qt.AlignVCenter
            active: root.trailing !== null
            sourceComponent: root.trailing
        }
    }
}
