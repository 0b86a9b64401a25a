import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The small product badge at the end of the list screens' app bars.
Row {
    id: root

    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: "Quorin"

    Column {
        anchors.verticalCenter: parent.verticalCenter
        QQC2.Label {
            anchors.right: parent.right
            text: "쿼린?"
            color: QuorinTheme.primary
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 11.5
            font.bold: true
            Accessible.ignored: true
        }
        QQC2.Label {
            anchors.right: parent.right
            text: "QUORIN?"
            color: QuorinTheme.secondaryText
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 9
            font.weight: Font.DemiBold
            font.letterSpacing: 0.6
            Accessible.ignored: true
        }
    }
    BrandLogo {
        size: 22
        anchors.verticalCenter: parent.verticalCenter
    }
}
