import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A list row that acts as a button. The style's row takes no keyboard focus; this one is a Tab
// stop (none while disabled), shows the focus ring of our other controls, and Return and Enter
// act as the click that Space already makes. A row that only informs sets focusPolicy: Qt.NoFocus.
QQC2.ItemDelegate {
    id: root

    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    // A tint of our own for hover and press: the raster renderer (used where there is no GPU)
    // draws the style's ripple as a large circle away from the row.
    background: Rectangle {
        color: root.down ? Qt.rgba(0.31, 0.275, 0.898, 0.10)
                         : (root.hovered ? Qt.rgba(0.31, 0.275, 0.898, 0.05) : "transparent")
        // Inside the row: its neighbours and a clipping list leave no room outside.
        FocusRing { target: root; inset: 2; radius: 8 }
    }
}
