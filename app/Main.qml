import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import Quorin

// The application object: the window with its title in the active language, the one theme, the
// auto-lock observer around the root switch as its first page, the layer that pages are pushed onto
// and the one snack-bar host.
QQC2.ApplicationWindow {
    id: root
    objectName: "mainWindow"
    width: 1024
    height: 720
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: qsTrId("app.name")
    color: QuorinTheme.background
    font.family: QuorinTheme.fontFamily
    // Material writes button labels in capitals; the labels here are written as they should read.
    font.capitalization: Font.MixedCase

    Material.theme: Material.Light
    Material.primary: QuorinTheme.primary
    Material.accent: QuorinTheme.primary
    Material.background: QuorinTheme.background
    Material.foreground: QuorinTheme.textColor

    /// The status the start-up expects the bootstrap to give (AppStatus), known before it ends.
    property int expectedStatus: AppStatus.Loading

    AutoLockObserver {
        anchors.fill: parent
        Root {
            anchors.fill: parent
            expectedStatus: root.expectedStatus
        }
    }

    Item {
        id: pageLayer
        objectName: "pageLayer"
        anchors.fill: parent
    }

    SnackBarHost {
        objectName: "snackBarHost"
        parent: QQC2.Overlay.overlay
    }

    Component.onCompleted: Navigation.setPageLayer(pageLayer)
}
