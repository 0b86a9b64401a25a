import QtQuick
import Quorin

// A category's name on a card: small muted type in a thin light-grey rounded outline.
Rectangle {
    id: root
    objectName: "entryCategoryLabel"

    property string name: ""

    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: "transparent"
    border.color: QuorinTheme.outline
    border.width: 1

    Text {
        id: label
        objectName: "categoryLabelText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 12)
        text: root.name
        elide: Text.ElideRight
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 11
        color: QuorinTheme.secondaryText
    }
}
