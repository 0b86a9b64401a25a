import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A short run of hashtag chips ("#tag", primary on a light tint), at most `max` of them, then a
// muted "+k" for the rest. Chips flow onto further lines as needed. No tags: no space at all.
Flow {
    id: root
    objectName: "entryTagChips"

    /// The tags without "#", in the order to show.
    property var tags: []
    /// How many chips are shown at most.
    property int max: 3
    /// Whether tapping a chip reports it through tagTapped.
    property bool tapEnabled: false
    signal tagTapped(string tag)

    readonly property int total: root.tags ? root.tags.length : 0
    readonly property int shownCount: Math.min(root.total, Math.max(0, root.max))
    readonly property int hiddenCount: root.total - root.shownCount

    spacing: 4
    visible: root.total > 0
    height: visible ? implicitHeight : 0

    Repeater {
        model: root.tags ? root.tags.slice(0, root.shownCount) : []
        delegate: QQC2.AbstractButton {
            id: chip
            required property string modelData
            required property int index
            objectName: "tagChip" + index
            text: "#" + modelData
            enabled: root.tapEnabled
            focusPolicy: root.tapEnabled ? Qt.StrongFocus : Qt.NoFocus
            implicitWidth: label.implicitWidth + 14
            implicitHeight: label.implicitHeight + 6
            Accessible.role: Accessible.Button
            Accessible.name: text
            Keys.onReturnPressed: root.tagTapped(modelData)
            Keys.onEnterPressed: root.tagTapped(modelData)
            onClicked: root.tagTapped(modelData)
            background: Rectangle {
                radius: 8
                color: QuorinTheme.primaryContainer
                FocusRing { target: chip; inset: 1 }
            }
            contentItem: Text {
                id: label
                text: chip.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: QuorinTheme.primary
            }
        }
    }

    Text {
        objectName: "tagChipsMore"
        visible: root.hiddenCount > 0
        text: "+" + root.hiddenCount
        topPadding: 3
        bottomPadding: 3
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 12
        color: QuorinTheme.secondaryText
    }
}
