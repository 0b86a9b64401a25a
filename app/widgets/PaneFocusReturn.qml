import QtQuick

// The keyboard focus around an editor shown in a side pane: read as the editor opens, given back
// as it closes to the control that opened it (a card, the add button), or to the list when that
// control went with the change (a memo that left the list). Qt would leave it on the window, where
// Tab starts over at the rail.
QtObject {
    id: root

    property Item pane: null
    /// Where the focus goes when the control that opened the editor is gone.
    property Item fallback: null

    property Item before: null
    property int reasonBefore: Qt.OtherFocusReason

    function inPane(item) {
        for (let p = item; p; p = p.parent) {
            if (p === root.pane)
                return true
        }
        return false
    }

    /// Before a new editor loads: the focus it takes over, unless it is already in the pane (an
    /// editor's own control that replaced the editor keeps the first opener).
    function opening() {
        if (!root.pane)
            return
        const focused = root.pane.Window.activeFocusItem
        if (!focused || root.inPane(focused))
            return
        root.before = focused
        root.reasonBefore = focused.focusReason !== undefined ? focused.focusReason : Qt.OtherFocusReason
    }

    /// After the editor went.
    function closed() {
        const usable = (item) => item && item.visible && item.enabled
        const target = usable(root.before) ? root.before : (usable(root.fallback) ? root.fallback : null)
        const reason = root.reasonBefore
        root.before = null
        if (!target || !root.pane)
            return
        // Only from where the editor left it: a dialog or page opened meanwhile keeps the focus.
        const focused = root.pane.Window.activeFocusItem
        if (focused && focused !== root.pane.Window.contentItem && !root.inPane(focused))
            return
        // As no Tab, so that a list does not move it on to its first card; the control keeps how
        // the focus first came, so its ring shows when the keyboard had brought it.
        target.forceActiveFocus(Qt.OtherFocusReason)
        if (target.focusReason !== undefined)
            target.focusReason = reason
    }
}
