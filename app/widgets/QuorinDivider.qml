import QtQuick
import Quorin

// A 1-thick light divider, horizontal unless `vertical`.
Rectangle {
    property bool vertical: false

    implicitWidth: vertical ? QuorinTheme.dividerThickness : 100
    implicitHeight: vertical ? 100 : QuorinTheme.dividerThickness
    color: QuorinTheme.outlineVariant
}
