pragma Singleton
import QtQuick

// Tab and Shift+Tab over the cards of a list or grid view: the cards in the list's order (a view
// makes and reuses its cards in any order), then out of the view to what comes before or after it.
// Coming in from outside the cards, Tab lands on the first row and Shift+Tab on the last.
QtObject {
    // Set while the focus goes from card to card, which is no entry from outside.
    property bool moving: false

    /// The card of row in view, brought into sight; null when the row has none.
    function cardAt(view, row) {
        if (row < 0 || row >= view.count)
            return null
        view.positionViewAtIndex(row, ListView.Contain)
        const item = view.itemAtIndex(row)
        return item && item.card !== undefined ? item.card : item
    }

    function focusCard(card, reason) {
        moving = true
        card.forceActiveFocus(reason)
        moving = false
    }

    /// Moves the focus on from card, the card of row in view. A delegate that wraps its card
    /// names it with a `card` property. Returns false when nothing took the focus.
    function next(view, card, row, forward) {
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason
        const target = cardAt(view, row + (forward ? 1 : -1))
        if (target) {
            focusCard(target, reason)
            return true
        }
        const inside = (item) => {
            for (let p = item; p; p = p.parent) {
                if (p === view)
                    return true
            }
            return false
        }
        let candidate = card
        for (let i = 0; i < 500; ++i) {
            candidate = candidate.nextItemInFocusChain(forward)
            if (!candidate || candidate === card)
                return false
            if (!inside(candidate)) {
                candidate.forceActiveFocus(reason)
                return true
            }
        }
        return false
    }

    /// The handler of a card's Tab key (Shift+Tab may come as a Tab with Shift held).
    function tab(event, view, card, row) {
        event.accepted = next(view, card, row, !(event.modifiers & Qt.ShiftModifier))
    }

    /// Follows the window's focus: when Tab brought it from outside onto a card of view (or into
    /// one), it goes on to the first row's card, and from Shift+Tab to the last row's. The focus
    /// chain holds the cards in the order the view made them, so the chain's first card need not
    /// be row 0 (a memo inserted at the top is made last).
    function entered(view, focused) {
        if (moving || !focused || !view.visible || view.count === 0)
            return
        const reason = focused.focusReason
        if (reason !== Qt.TabFocusReason && reason !== Qt.BacktabFocusReason)
            return
        let delegate = focused
        while (delegate && delegate.parent !== view.contentItem)
            delegate = delegate.parent
        // Outside the view, or in its header (the archive's toolbar) or footer.
        if (!delegate || delegate === view.headerItem || delegate === view.footerItem)
            return
        // After the focus change under way: moved within it, the focus went back to the view's
        // current item.
        Qt.callLater(enter, view, focused, reason === Qt.TabFocusReason ? 0 : view.count - 1, reason)
    }

    function enter(view, focused, row, reason) {
        if (!focused || !focused.activeFocus)
            return
        const target = cardAt(view, row)
        if (target && target !== focused)
            focusCard(target, reason)
    }
}
