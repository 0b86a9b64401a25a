import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A text link: small, underlined, grey unless given a colour. Enter, Return and Space activate it.
QQC2.AbstractButton {
    id: root

    property color linkColor: QuorinTheme.secondaryText
    property int pixelSize: 12

    padding: 4
    Accessible.role: Accessible.Link
    Accessible.name: text
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    background: Item {
        FocusRing { target: root; inset: 0; radius: 6 }
    }
    contentItem: QQC2.Label {
        text: root.text
        font.family: QuorinTheme.fontFamily
        font.pixelSize: root.pixelSize
        font.underline: true
        color: root.linkColor
        opacity: root.enabled ? 1 : 0.5
    }
}
