import QtQuick
import Quorin

// A tooltip for the control it is declared in, shown while the pointer is over it. The popup
// itself is made at the first hover, so a screen with many buttons builds none of them before its
// first frame.
Item {
    id: root

    property string text
    property Item control: parent
    readonly property bool wanted: control !== null && control.hovered === true && text !== ""

    visible: false
    onWantedChanged: if (wanted) popup.active = true

    Loader {
        id: popup
        active: false
        source: "QuorinToolTipPopup.qml"
        onLoaded: {
            item.parent = root.control
            item.control = root.control
            item.text = Qt.binding(() => root.text)
        }
    }
}
