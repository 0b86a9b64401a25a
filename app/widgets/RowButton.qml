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

    // Inside the row: its neighbours and a clipping list leave no room outside.
    FocusRing { target: root; inset: 2; radius: 8 }
}
