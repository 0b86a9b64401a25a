import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Shapes
import Quorin

// The start screen while the vault's status is loading.
Item {
    id: root
    objectName: "splash"

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillGradient: LinearGradient {
                x1: 0; y1: 0
                x2: root.width; y2: root.height
                GradientStop { position: 0.0; color: QuorinTheme.gradientStart }
                GradientStop { position: 0.55; color: QuorinTheme.gradientMiddle }
                GradientStop { position: 1.0; color: QuorinTheme.gradientEnd }
            }
            PathLine { x: root.width; y: 0 }
            PathLine { x: root.width; y: root.height }
            PathLine { x: 0; y: root.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 14

        BrandLogo {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 92
            bubbleColor: QuorinTheme.white
            markColor: QuorinTheme.primary
        }
        QQC2.Label {
            objectName: "splashName"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("app.name")
            color: QuorinTheme.white
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 34
            font.weight: Font.ExtraBold
        }
        QQC2.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("splash.brandLabel")
            color: "#C7C9F9"
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 5
        }
        Item { width: 1; height: 10 }
        QQC2.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("splash.tagline")
            color: QuorinTheme.white
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 15
        }
        QQC2.Label {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("splash.privacy")
            color: "#DADBFB"
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
        }
    }

    QQC2.BusyIndicator {
        objectName: "splashProgress"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        width: 28
        height: 28
        running: true
        // White on the indigo gradient; the style's accent is the same indigo and cannot be seen.
        Material.accent: QuorinTheme.white
    }
}
