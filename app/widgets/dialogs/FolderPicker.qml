import QtQuick
import Quorin

// The desktop's folder dialog, shown through the navigation so that a lock closes it like any
// other dialog. Its answer is a list with the chosen folder's URL; a cancel answers none.
Item {
    id: root

    objectName: "folderPicker"
    property QtObject navigation
    property string title
    /// The folder it opens in (a file URL).
    property string folder: ""
    readonly property alias dialog: dialog

    DesktopFileDialog {
        id: dialog
        objectName: "platformFolderDialog"
        title: root.title
        mode: DesktopFileDialog.Folder
        folder: root.folder
        parentWindow: root.Window.window
        onAccepted: urls => root.navigation.finish(root, urls)
        onRejected: root.navigation.finish(root)
    }

    // Closed from outside (a lock removes the page): the dialog must not stay over the screen.
    onVisibleChanged: if (!visible) dialog.close()
    Component.onDestruction: dialog.close()

    Component.onCompleted: dialog.open()
}
