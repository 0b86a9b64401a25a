import QtQuick

// A Repeater over maps that each name their row with a key (attachment tiles). A changed list makes
// every delegate anew (a picture decoded, a photo added), and the keyboard focus would go with the
// delegate that had it: the new delegate of the same key takes it back.
Repeater {
    id: root

    /// The entry of a row's map that names the row.
    property string keyName: "key"

    // The row whose delegate had the focus while the list changes (a child would be the delegate).
    readonly property QtObject kept: QtObject {
        property var key: undefined
        property int reason: Qt.OtherFocusReason
    }

    onItemRemoved: (index, item) => {
        if (!item.activeFocus)
            return
        root.kept.key = item.modelData[root.keyName]
        root.kept.reason = item.focusReason !== undefined ? item.focusReason : Qt.OtherFocusReason
        // A row that did not come back (removed) keeps no claim on a later list.
        Qt.callLater(() => { root.kept.key = undefined })
    }
    onItemAdded: (index, item) => {
        if (root.kept.key === undefined || item.modelData[root.keyName] !== root.kept.key)
            return
        root.kept.key = undefined
        item.forceActiveFocus(root.kept.reason)
    }
}
