import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// A wide coloured banner with a title, a caption and an open-in-browser mark; tapping it emits
// clicked.
QQC2.AbstractButton {
    id: root

    property string title
    property string caption
    property color startColor: QuorinTheme.gradientStart
    property color endColor: QuorinTheme.gradientEnd

    implicitHeight: Math.max(72, row.implicitHeight + 28)
    leftPadding: 18
    rightPadding: 18
    Accessible.role: Accessible.Link
    Accessible.name: title
    Accessible.description: caption

    background: Rectangle {
        radius: QuorinTheme.cardRadius
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: root.startColor }
            GradientStop { position: 1; color: root.endColor }
        }
        opacity: root.down ? 0.85 : 1
        FocusRing { target: root }
    }
    contentItem: RowLayout {
        id: row
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QQC2.Label {
                Layout.fillWidth: true
                text: root.title
                elide: Text.ElideRight
                color: QuorinTheme.white
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            QQC2.Label {
                Layout.fillWidth: true
                text: root.caption
                wrapMode: Text.Wrap
                color: QuorinTheme.white
                opacity: 0.85
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
            }
        }
        QuorinIcon {
            Layout.preferredWidth: 22
            Layout.preferredHeight: 22
            name: "openInNew"
            color: QuorinTheme.white
        }
    }
}
