import QtQuick
import QtQuick.Dialogs
import Quorin

// The platform's file-open dialog for one file, without a type filter, shown through the
// navigation so that a lock closes it like any other dialog. Its result is the chosen file's URL.
Item {
    id: root
    objectName: "openFileDialog"

    property string title

    FileDialog {
        id: dialog
        title: root.title
        fileMode: FileDialog.OpenFile
        onAccepted: Navigation.finish(root, dialog.selectedFile)
        onRejected: Navigation.finish(root)
    }

    Component.onCompleted: dialog.open()
}
