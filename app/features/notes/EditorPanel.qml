import QtQuick
import QtQuick.Layouts
import Quorin

// The tinted, rounded frame of every section of the memo editor, with its title and a note.
Rectangle {
    id: root

    property string title: ""
    property string note: ""
    default property alias content: body.data

    implicitHeight: body.implicitHeight + titleRow.implicitHeight + 36
    radius: QuorinTheme.cardRadius
    color: QuorinTheme.primaryContainer

    RowLayout {
        id: titleRow
        x: 14
        y: 12
        width: parent.width - 28
        Text {
            Layout.fillWidth: true
            text: root.title
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: QuorinTheme.textColor
        }
        Text {
            visible: root.note !== ""
            text: root.note
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 11
            color: QuorinTheme.secondaryText
        }
    }
    ColumnLayout {
        id: body
        x: 14
        anchors.top: titleRow.bottom
        anchors.topMargin: 10
        width: parent.width - 28
        spacing: 10
    }
}
