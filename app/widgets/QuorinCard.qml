import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A flat white card: radius 14, a 1-wide light border, its content clipped, no outer margin.
QQC2.Pane {
    id: root

    padding: 16
    clip: true

    background: Rectangle {
        objectName: "cardBackground"
        radius: QuorinTheme.cardRadius
        color: QuorinTheme.white
        border.color: QuorinTheme.outlineVariant
        border.width: QuorinTheme.cardBorderWidth
        // Shown only on a card that takes the keyboard's focus; inside the edge, since the card
        // clips what lies outside it.
        FocusRing { target: root; inset: 1 }
    }
}
