import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// A password field whose every copy (Ctrl+C, the context menu) goes through the clipboard guard,
// which clears the clipboard again after 45 s. `copyRequested` gets the text to copy; the owner
// of the field decides whether the owner check runs first.
QuorinPasswordField {
    id: root

    /// The selection, or the whole text when nothing is selected.
    readonly property string copyText: root.selectedText !== "" ? root.selectedText : root.text
    signal copyRequested(string text)

    Keys.onPressed: function(event) {
        if (event.matches(StandardKey.Copy) || event.matches(StandardKey.Cut)) {
            root.copyRequested(root.copyText)
            event.accepted = true
        }
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: contextMenu.popup()
    }

    QuorinMenu {
        id: contextMenu
        objectName: root.objectName + "Menu"
        QQC2.MenuItem {
            objectName: root.objectName + "MenuCopy"
            text: qsTrId("memo.copy")
            onTriggered: root.copyRequested(root.copyText)
        }
        QQC2.MenuItem {
            text: qsTrId("memo.paste")
            enabled: !root.readOnly
            onTriggered: root.paste()
        }
    }
}
