import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The white side rail: a header, one RailItem per entry, free space and a footer (for example a lock
// button). 104 wide compact, 212 extended. `entries` as for NavigationBar.
Rectangle {
    id: root

    property var entries: []
    property int currentIndex: 0
    property bool extended: false
    property Component header: null
    property Component footer: null
    signal selected(int index)

    implicitWidth: extended ? 212 : 104
    color: QuorinTheme.white

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 6

        Loader {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            sourceComponent: root.header
            visible: root.header !== null
        }
        Repeater {
            model: root.entries
            RailItem {
                required property var modelData
                required property int index
                objectName: "railItem" + index
                Layout.fillWidth: true
                entry: modelData
                selected: index === root.currentIndex
                extended: root.extended
                badge: modelData.badge || ""
                onClicked: root.selected(index)
            }
        }
        Item { Layout.fillHeight: true }
        Loader {
            Layout.fillWidth: true
            sourceComponent: root.footer
            visible: root.footer !== null
        }
    }
}
