pragma Singleton
import QtQuick

// The bars at the bottom of a screen that the snack bar must not cover (an editor's footer with
// its Save and Delete): the snack bar is lifted above each one it would overlap.
QtObject {
    /// The items registered now (those destroyed meanwhile read as null).
    property var items: []

    function add(item) {
        if (items.indexOf(item) < 0)
            items = items.concat([item])
    }
    function remove(item) {
        items = items.filter((other) => other && other !== item)
    }
}
