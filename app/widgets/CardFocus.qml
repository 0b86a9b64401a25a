pragma Singleton
import QtQuick

// Tab and Shift+Tab over the cards of a list or grid view: the cards in the list's order (a view
// makes and reuses its cards in any order), then out of the view to what comes before or after it.
QtObject {
    /// Moves the focus on from card, the card of row in view. A delegate that wraps its card
    /// names it with a `card` property. Returns false when nothing took the focus.
    function next(view, card, row, forward) {
        const reason = forward ? Qt.TabFocusReason : Qt.BacktabFocusReason
        const next = row + (forward ? 1 : -1)
        if (next >= 0 && next < view.count) {
            view.positionViewAtIndex(next, ListView.Contain)
            const item = view.itemAtIndex(next)
            const target = item && item.card !== undefined ? item.card : item
            if (target) {
                target.forceActiveFocus(reason)
                return true
            }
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
}
