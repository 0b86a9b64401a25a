import QtQuick

// A Repeater over maps that each name their row with a key (attachment tiles). A changed list makes
// every delegate anew (a picture decoded, a photo added), and the keyboard focus would go with the
// delegate that had it: the new delegate of the same key takes it back, on the same control.
Repeater {
    id: root

    /// The entry of a row's map that names the row.
    property string keyName: "key"

    // The row whose delegate held the focus while the list changes, and the control inside it
    // that had it ("" for the delegate itself). A child of a Repeater would be its delegate.
    readonly property QtObject kept: QtObject {
        property var key: undefined
        property string name: ""
        property int reason: Qt.OtherFocusReason
    }

    function descendant(item, name) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            const found = child.objectName === name ? child : root.descendant(child, name)
            if (found)
                return found
        }
        return null
    }

    onItemRemoved: (index, item) => {
        const focused = item.Window.activeFocusItem
        let inside = focused
        while (inside && inside !== item)
            inside = inside.parent
        if (!inside)
            return
        root.kept.key = item.modelData[root.keyName]
        root.kept.name = focused === item ? "" : focused.objectName
        root.kept.reason = focused.focusReason !== undefined ? focused.focusReason : Qt.OtherFocusReason
        // A row that did not come back (removed) keeps no claim on a later list.
        Qt.callLater(() => { root.kept.key = undefined })
    }
    onItemAdded: (index, item) => {
        if (root.kept.key === undefined || item.modelData[root.keyName] !== root.kept.key)
            return
        const target = root.kept.name === "" ? item : (root.descendant(item, root.kept.name) || item)
        root.kept.key = undefined
        target.forceActiveFocus(root.kept.reason)
    }
}
