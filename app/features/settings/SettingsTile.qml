import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// One row of the settings list: a leading icon, a title, an optional subtitle and, at the end,
// whatever the row declares inside it (a switch, a button).
RowButton {
    id: root

    property string iconName: ""
    property string title: ""
    property string subtitle: ""
    /// The icon in the theme's error colour.
    property bool danger: false
    /// The subtitle in the theme's error colour.
    property bool subtitleDanger: false
    default property alias trailing: trailingRow.data

    Layout.fillWidth: true
    leftPadding: 16
    rightPadding: 12
    topPadding: 10
    bottomPadding: 10
    font.family: QuorinTheme.fontFamily
    Accessible.name: root.title

    contentItem: RowLayout {
        spacing: 16
        QuorinIcon {
            visible: root.iconName !== ""
            name: root.iconName
            size: 24
            color: root.danger ? QuorinTheme.error : QuorinTheme.secondaryText
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QQC2.Label {
                objectName: root.objectName + "Title"
                Layout.fillWidth: true
                text: root.title
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 16
                color: root.enabled ? QuorinTheme.textColor : QuorinTheme.secondaryText
            }
            QQC2.Label {
                objectName: root.objectName + "Subtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                wrapMode: Text.Wrap
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
                color: root.subtitleDanger ? QuorinTheme.error : QuorinTheme.secondaryText
            }
        }
        Row {
            id: trailingRow
            spacing: 4
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
