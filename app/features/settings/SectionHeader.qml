import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The title above a group of settings, in the theme's primary colour.
QQC2.Label {
    id: root

    leftPadding: 16
    rightPadding: 16
    topPadding: 16
    bottomPadding: 4
    font.family: QuorinTheme.fontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: QuorinTheme.primary
    wrapMode: Text.Wrap
}
