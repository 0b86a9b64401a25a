import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The theme's outlined button: at least 52 high, radius 13, dark text, a 1.4-wide light border.
QQC2.AbstractButton {
    id: root

    property string iconName: ""
    property color labelColor: enabled ? QuorinTheme.textColor : Qt.rgba(0.106, 0.125, 0.188, 0.38)
    property color iconColor: labelColor
    property real minimumHeight: QuorinTheme.buttonMinHeight

    implicitWidth: Math.max(minimumHeight, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(minimumHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: text !== "" ? 18 : 10
    rightPadding: text !== "" ? 18 : 10
    topPadding: 10
    bottomPadding: 10
    font.family: QuorinTheme.fontFamily
    font.pixelSize: 15
    font.weight: Font.DemiBold
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: Math.max(row.implicitHeight, 22)
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            QuorinIcon {
                visible: root.iconName !== ""
                name: root.iconName
                color: root.iconColor
                size: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            QQC2.Label {
                objectName: "buttonLabel"
                visible: root.text !== ""
                text: root.text
                font: root.font
                color: root.labelColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    background: Rectangle {
        objectName: "buttonBackground"
        radius: QuorinTheme.buttonRadius
        color: root.pressed ? Qt.rgba(0.31, 0.275, 0.898, 0.10)
                            : (root.hovered ? Qt.rgba(0.31, 0.275, 0.898, 0.05) : "transparent")
        border.color: QuorinTheme.outlineVariant
        border.width: QuorinTheme.outlinedButtonBorderWidth
        FocusRing { target: root }
    }
}
