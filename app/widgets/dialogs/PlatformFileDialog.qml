import QtQuick
import Quorin

// The desktop's open or save dialog, shown through the navigation so that a lock closes it like
// any other dialog. Its answer is the list of chosen files' URLs; a cancel answers none.
Item {
    id: root

    objectName: "platformFileDialogPage"
    property QtObject navigation
    property string title
    /// "open" (one file), "openMany" or "save".
    property string mode: "open"
    property var nameFilters: []
    property string proposedName: ""
    /// A save's extension, added to a typed name without one.
    property string defaultSuffix: ""
    /// The folder it opens in (a file URL).
    property string folder: ""
    readonly property alias dialog: dialog

    DesktopFileDialog {
        id: dialog
        objectName: "platformFileDialog"
        title: root.title
        mode: root.mode === "save" ? DesktopFileDialog.SaveFile
                                   : (root.mode === "openMany" ? DesktopFileDialog.OpenFiles : DesktopFileDialog.OpenFile)
        nameFilters: root.nameFilters
        folder: root.folder
        proposedName: root.proposedName
        defaultSuffix: root.defaultSuffix
        parentWindow: root.Window.window
        onAccepted: urls => root.navigation.finish(root, urls)
        onRejected: root.navigation.finish(root)
    }

    // Closed from outside (a lock removes the page): the dialog must not stay over the screen.
    onVisibleChanged: if (!visible) dialog.close()
    Component.onDestruction: dialog.close()

    Component.onCompleted: dialog.open()
}
