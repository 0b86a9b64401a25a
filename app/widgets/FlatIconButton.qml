import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A flat text button, with a small icon before its label when it has one, in the primary colour.
// Return and Enter act as the click that Space already makes.
QQC2.Button {
    id: root

    property string iconName: ""

    flat: true
    font.family: QuorinTheme.fontFamily
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    // A tint and ring of our own: the raster renderer (used where there is no GPU) draws the
    // style's ripple, and with it the focus highlight, at the window's corner.
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 36
        radius: 4
        color: root.down ? Qt.rgba(0.31, 0.275, 0.898, 0.12)
                         : (root.hovered ? Qt.rgba(0.31, 0.275, 0.898, 0.06) : "transparent")
        FocusRing { target: root; inset: 0 }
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
