import QtQuick
import QtQuick.Dialogs
import Quorin

// The platform's open or save dialog, shown through the navigation so that a lock closes it like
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
    /// The folder it opens in (a file URL).
    property string folder: ""
    readonly property alias dialog: dialog

    FileDialog {
        id: dialog
        objectName: "platformFileDialog"
        title: root.title
        fileMode: root.mode === "save" ? FileDialog.SaveFile
                                       : (root.mode === "openMany" ? FileDialog.OpenFiles : FileDialog.OpenFile)
        nameFilters: root.nameFilters
        currentFolder: root.folder
        // Qt's own dialog says "Open" in every mode; a save says "Save", in Qt's own words.
        acceptLabel: root.mode === "save" ? qsTranslate("QPlatformTheme", "Save") : ""
        defaultSuffix: root.mode === "save" && root.nameFilters.length > 0 ? root.firstSuffix() : ""
        onAccepted: {
            const chosen = []
            for (let i = 0; i < dialog.selectedFiles.length; ++i)
                chosen.push(dialog.selectedFiles[i].toString())
            if (chosen.length === 0 && dialog.selectedFile.toString() !== "")
                chosen.push(dialog.selectedFile.toString())
            root.navigation.finish(root, chosen)
        }
        onRejected: root.navigation.finish(root)
    }

    // "Label (*.quorin *.bak)" gives "quorin".
    function firstSuffix() {
        const found = /\*\.([^\s)]+)/.exec(root.nameFilters[0])
        return found ? found[1] : ""
    }

    // Closed from outside (a lock removes the page): Qt's dialog must not stay over the screen.
    onVisibleChanged: if (!visible) dialog.close()
    Component.onDestruction: dialog.close()

    Component.onCompleted: {
        if (root.mode === "save" && root.proposedName !== "")
            dialog.selectedFile = root.folder + "/" + encodeURIComponent(root.proposedName)
        dialog.open()
    }
}
