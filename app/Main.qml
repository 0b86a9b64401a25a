import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material

// The application's root window: the theme, the title in the active language and the one snack-bar
// host. The start-up, unlock and home screens fill its content.
QQC2.ApplicationWindow {
    id: root
    objectName: "mainWindow"
    width: 1024
    height: 720
    visible: true
    title: qsTrId("app.name")
    color: QuorinTheme.background
    font.family: QuorinTheme.fontFamily

    Material.theme: Material.Light
    Material.primary: QuorinTheme.primary
    Material.accent: QuorinTheme.primary
    Material.background: QuorinTheme.background
    Material.foreground: QuorinTheme.textColor

    SnackBarHost {
        objectName: "snackBarHost"
        parent: QQC2.Overlay.overlay
    }
}
