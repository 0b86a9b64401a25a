import QtQuick
import Quorin

// The active hashtag filter: one selected chip "#tag" at the left with a delete mark.
Item {
    id: root
    objectName: "tagFilterBar"

    /// The tag without "#".
    property string tag: ""
    signal cleared()

    implicitHeight: chip.implicitHeight
    implicitWidth: chip.implicitWidth

    QuorinChip {
        id: chip
        objectName: "tagFilterChip"
        anchors.left: parent.left
        text: "#" + root.tag
        checked: true
        removable: true
        onRemoveClicked: root.cleared()
    }
}
