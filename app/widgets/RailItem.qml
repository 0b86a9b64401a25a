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
                visible: root.badge !== "" && !root.extended
                text: root.badge
                x: 14
                y: -5
            }
        }
        QQC2.Label {
            id: label
            text: root.entry.label || ""
            font.family: QuorinTheme.fontFamily
            font.pixelSize: root.extended ? 15 : 11
            font.bold: true
            color: root.tint
            elide: Text.ElideRight
            x: root.extended ? iconBox.x + iconBox.width + 14 : (parent.width - width) / 2
            y: root.extended ? (parent.height - height) / 2 : iconBox.y + iconBox.height + 4
            width: root.extended ? parent.width - x - 8 - (extendedBadge.visible ? extendedBadge.width + 8 : 0)
                                 : Math.min(implicitWidth, parent.width)
        }
        // In the extended rail the label sits close beside the icon, so the badge follows the label.
        QuorinBadge {
            id: extendedBadge
            visible: root.badge !== "" && root.extended
            text: root.badge
            x: label.x + Math.min(label.implicitWidth, label.width) + 8
            y: (parent.height - height) / 2
        }
    }
}
