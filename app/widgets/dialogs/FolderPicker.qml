import QtQuick
import QtQuick.Dialogs
import Quorin

// The platform's folder dialog, shown through the navigation so that a lock closes it like any
// other dialog. Its answer is a list with the chosen folder's URL; a cancel answers none.
Item {
    id: root

    objectName: "folderPicker"
    property QtObject navigation
    property string title
    /// The folder it opens in (a file URL).
    property string folder: ""
    readonly property alias dialog: dialog

    FolderDialog {
        id: dialog
        objectName: "platformFolderDialog"
        title: root.title
        currentFolder: root.folder
        onAccepted: root.navigation.finish(root, [dialog.selectedFolder.toString()])
        onRejected: root.navigation.finish(root)
    }

    // Closed from outside (a lock removes the page): Qt's dialog must not stay over the screen.
    onVisibleChanged: if (!visible) dialog.close()
    Component.onDestruction: dialog.close()

    Component.onCompleted: dialog.open()
}
