import QtQuick
import Quorin
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// The bottom navigation bar: white and flat, a pale indigo pill behind the selected icon, bold
// 11 labels. `entries` holds maps with "label", "icon", "selectedIcon" and an optional "badge".
Rectangle {
    id: root

    property var entries: []
    property int currentIndex: 0
    signal selected(int index)

    implicitHeight: 72
    color: QuorinTheme.white

    QuorinDivider {
        anchors.top: parent.top
        width: parent.width
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 1
        spacing: 0

        Repeater {
            model: root.entries

            QQC2.AbstractButton {
                id: item
                required property var modelData
                required property int index
                readonly property bool isCurrent: index === root.currentIndex

                objectName: "navigationBarItem" + index
                Layout.fillWidth: true
                Layout.fillHeight: true
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.label
                onClicked: root.selected(index)

                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 4

                        Rectangle {
                            objectName: "indicator"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 56
                            height: 30
                            radius: 15
                            color: item.isCurrent ? QuorinTheme.primaryContainer : "transparent"
                            Behavior on color { ColorAnimation { duration: 200 } }

                            QuorinIcon {
                                anchors.centerIn: parent
                                name: item.isCurrent ? item.modelData.selectedIcon : item.modelData.icon
                                color: item.isCurrent ? QuorinTheme.primary : QuorinTheme.secondaryText
                            }
                            QuorinBadge {
                                visible: (item.modelData.badge || "") !== ""
                                text: item.modelData.badge || ""
                                x: parent.width / 2 + 4
                                y: 0
                            }
                        }
                        QQC2.Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: item.modelData.label
                            font.family: QuorinTheme.fontFamily
                            font.pixelSize: QuorinTheme.navigationLabelSize
                            font.bold: true
                            color: item.isCurrent ? QuorinTheme.primary : QuorinTheme.secondaryText
                        }
                    }
                }
            }
        }
    }
}
