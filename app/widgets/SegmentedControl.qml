import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A row of connected segments with one selected (pale indigo, no check mark).
// `segments` is a list of labels; `activated(index)` reports a choice.
Rectangle {
    id: root

    property var segments: []
    property int currentIndex: 0
    signal activated(int index)

    // From the segments' own widths: the Row's width follows this control's width, so taking it
    // here would shrink a control that no layout sizes (a hidden one) step by step for ever.
    implicitWidth: {
        let total = 2
        for (let i = 0; i < segmentRepeater.count; ++i) {
            const segment = segmentRepeater.itemAt(i)
            if (segment)
                total += segment.implicitWidth
        }
        return total
    }
    implicitHeight: 40
    radius: height / 2
    color: "transparent"
    border.color: QuorinTheme.outline
    border.width: 1
    clip: true

    Row {
        id: row
        anchors.fill: parent
        anchors.margins: 1

        Repeater {
            id: segmentRepeater
            model: root.segments
            QQC2.AbstractButton {
                id: segment
                required property string modelData
                required property int index
                readonly property bool isCurrent: index === root.currentIndex

                objectName: "segment" + index
                width: root.segments.length > 0 ? (root.width - 2) / root.segments.length : 0
                height: row.height
                implicitWidth: label.implicitWidth + 32
                checkable: false
                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData
                Accessible.checked: isCurrent
                onClicked: root.activated(index)
                Keys.onReturnPressed: root.activated(index)
                Keys.onEnterPressed: root.activated(index)

                background: Item {
                    readonly property bool first: segment.index === 0
                    readonly property bool last: segment.index === root.segments.length - 1
                    // The end segments follow the control's rounded ends (clip cuts to the
                    // bounding box only, so a square fill would cover the rounded border).
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.first || parent.last ? height / 2 : 0
                        color: segment.isCurrent ? QuorinTheme.primaryContainer : "transparent"
                    }
                    Rectangle {
                        visible: segment.isCurrent && parent.first !== parent.last
                        x: parent.first ? parent.width / 2 : 0
                        width: parent.width / 2
                        height: parent.height
                        color: QuorinTheme.primaryContainer
                    }
                    Rectangle {
                        visible: segment.index > 0
                        width: 1
                        height: parent.height
                        color: QuorinTheme.outline
                    }
                    FocusRing { target: segment; inset: 2; radius: 8 }
                }
                contentItem: Item {
                    QQC2.Label {
                        id: label
                        anchors.centerIn: parent
                        text: segment.modelData
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: segment.isCurrent ? QuorinTheme.textOnPrimaryContainer : QuorinTheme.textColor
                    }
                }
            }
        }
    }
}
