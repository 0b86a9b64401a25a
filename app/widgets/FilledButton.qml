import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material

// The theme's filled button: at least 52 high, radius 13, bold 15 text; indigo, or red when
// destructive. While busy it shows a small spinner instead of its label.
QQC2.AbstractButton {
    id: root

    property string iconName: ""
    property bool destructive: false
    property bool busy: false
    readonly property color fill: destructive ? QuorinTheme.error : QuorinTheme.primary
    readonly property color labelColor: enabled ? (destructive ? QuorinTheme.textOnError : QuorinTheme.textOnPrimary)
                                                : Qt.rgba(0.106, 0.125, 0.188, 0.38)

    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(QuorinTheme.buttonMinHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 20
    rightPadding: 20
    topPadding: 12
    bottomPadding: 12
    font.family: QuorinTheme.fontFamily
    font.pixelSize: QuorinTheme.filledButtonFontSize
    font.bold: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: Math.max(row.implicitHeight, 24)
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            visible: !root.busy
            QuorinIcon {
                visible: root.iconName !== ""
                name: root.iconName
                color: root.labelColor
                size: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            QQC2.Label {
                objectName: "buttonLabel"
                text: root.text
                font: root.font
                color: root.labelColor
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        Loader {
            active: root.busy
            visible: active
            anchors.centerIn: parent
            width: 26
            height: 26
            Material.accent: root.labelColor
            source: "ButtonSpinner.qml"
        }
    }

    background: Rectangle {
        objectName: "buttonBackground"
        radius: QuorinTheme.buttonRadius
        color: root.enabled ? root.fill : Qt.rgba(0.106, 0.125, 0.188, 0.12)
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "#000000"
            opacity: root.pressed ? 0.12 : (root.hovered ? 0.06 : 0)
        }
        FocusRing { target: root }
    }
}
