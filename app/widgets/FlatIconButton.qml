import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A flat text button with a small icon before its label, in the primary colour.
QQC2.Button {
    id: root

    property string iconName: ""

    flat: true
    font.family: QuorinTheme.fontFamily

    // The ring of our other controls, on the style's flat background.
    FocusRing {
        target: root
        inset: 0
        anchors.topMargin: root.topInset
        anchors.bottomMargin: root.bottomInset
        radius: 4
    }
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            QuorinIcon {
                visible: root.iconName !== ""
                name: root.iconName
                size: 18
                width: 18
                height: 18
                color: label.color
                anchors.verticalCenter: parent.verticalCenter
            }
            QQC2.Label {
                id: label
                text: root.text
                font: root.font
                color: root.enabled ? QuorinTheme.primary : QuorinTheme.secondaryText
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
