import QtQuick
import QtQuick.Controls as QQC2

// The application's root window. The start-up, unlock and home screens replace this content.
QQC2.ApplicationWindow {
    id: root
    objectName: "mainWindow"
    width: 1024
    height: 720
    visible: true
    title: "Quorin"
}
