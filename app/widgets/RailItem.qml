import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// One entry of the side rail: icon above label when compact, beside a larger label when extended;
// the selected one in indigo on a pale rounded background (animated over 200 ms).
QQC2.AbstractButton {
    id: root

    property var entry: ({})
    property bool selected: false
    property bool extended: false
    property string badge: ""

    implicitWidth: extended ? 188 : 80
    implicitHeight: extended ? 48 : 64
    Accessible.role: Accessible.PageTab
    Accessible.name: entry.label || ""
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    readonly property color tint: selected ? QuorinTheme.primary : QuorinTheme.secondaryText

    background: Rectangle {
        objectName: "railItemBackground"
        radius: 12
        color: root.selected ? QuorinTheme.primaryContainer : "transparent"
        Behavior on color { ColorAnimation { duration: 200 } }
        FocusRing { target: root; inset: -2 }
    }

    contentItem: Item {
        Item {
            id: iconBox
            width: 24
            height: 24
            x: root.extended ? 14 : (parent.width - width) / 2
            y: root.extended ? (parent.height - height) / 2 : 10
            QuorinIcon {
                anchors.fill: parent
                name: root.selected ? (root.entry.selectedIcon || "") : (root.entry.icon || "")
                color: root.tint
            }
            QuorinBadge {
                id: badge
                objectName: "railItemBadge"
                visible: root.badge !== ""
                text: root.badge
                x: 14
                y: -5
            }
        }
        QQC2.Label {
            id: label
            // The badge sits on the icon; in the extended rail the label starts past its overhang.
            readonly property real extendedX: iconBox.x + Math.max(iconBox.width, badge.visible ? badge.x + badge.width : 0) + 12
            text: root.entry.label || ""
            font.family: QuorinTheme.fontFamily
            font.pixelSize: root.extended ? 15 : 11
            font.bold: true
            color: root.tint
            elide: Text.ElideRight
            // Neither x nor width reads the other in the extended layout, so switching layouts while
            // the window is resized cannot loop.
            width: root.extended ? Math.max(0, parent.width - extendedX - 8) : Math.min(implicitWidth, parent.width)
            x: root.extended ? extendedX : (parent.width - width) / 2
            y: root.extended ? (parent.height - height) / 2 : iconBox.y + iconBox.height + 4
        }
    }
}
