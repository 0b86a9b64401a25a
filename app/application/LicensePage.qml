import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The licences of the packages the application ships, under the application's name and version.
// Each package opens to its licence text, shown with its own line breaks.
Rectangle {
    id: root
    objectName: "licensePage"

    property string applicationName: qsTrId("app.name")
    property string applicationVersion

    // Read when the page opens, not at start-up.
    readonly property var entries: LicenseList.collect()

    anchors.fill: parent
    color: QuorinTheme.background

    // The screen below takes no clicks or wheel turns through the page.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 4

        IconButton {
            objectName: "licenseBackButton"
            Accessible.name: qsTrId("common.back")
            QuorinToolTip { text: qsTrId("common.back") }
            iconName: "arrowBack"
            iconColor: QuorinTheme.textColor
            onClicked: Navigation.finish(root)
        }
        QQC2.Label {
            Layout.fillWidth: true
            text: qsTrId("licenses.title")
            elide: Text.ElideRight
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
    }

    Flickable {
        id: scroller
        objectName: "licenseScroll"
        FormFocus.followFocus: true
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }

        ColumnLayout {
            id: column
            // Centred and at most 720 wide, as the other pages' content.
            x: Math.max(24, (scroller.width - width) / 2)
            y: 16
            width: Math.min(720, scroller.width - 48)
            spacing: 12

            BrandLogo {
                Layout.alignment: Qt.AlignHCenter
                size: 48
                bubbleColor: QuorinTheme.primary
                markColor: QuorinTheme.white
            }
            QQC2.Label {
                objectName: "licenseApplicationName"
                Layout.alignment: Qt.AlignHCenter
                text: root.applicationName
                color: QuorinTheme.textColor
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 22
                font.bold: true
            }
            QQC2.Label {
                objectName: "licenseApplicationVersion"
                Layout.alignment: Qt.AlignHCenter
                visible: root.applicationVersion !== ""
                text: qsTrId("licenses.version").arg(root.applicationVersion)
                color: QuorinTheme.secondaryText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
            }

            Repeater {
                model: root.entries

                QuorinCard {
                    id: card
                    required property var modelData
                    required property int index
                    property bool opened: false

                    objectName: "licenseEntry_" + index
                    Layout.fillWidth: true
                    // The column below keeps its own 12 margins: the card adds none of its own.
                    padding: 0
                    implicitHeight: entryColumn.implicitHeight + 24

                    ColumnLayout {
                        id: entryColumn
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.margins: 12
                        spacing: 8

                        RowButton {
                            objectName: "licensePackage_" + card.index
                            Layout.fillWidth: true
                            Accessible.name: card.modelData.package
                            Accessible.checked: card.opened
                            onClicked: card.opened = !card.opened
                            contentItem: RowLayout {
                                QQC2.Label {
                                    Layout.fillWidth: true
                                    text: card.modelData.package
                                    color: QuorinTheme.textColor
                                    font.family: QuorinTheme.fontFamily
                                    font.pixelSize: 15
                                    font.weight: Font.DemiBold
                                }
                                QuorinIcon {
                                    name: "expand"
                                    color: QuorinTheme.secondaryText
                                    rotation: card.opened ? 180 : 0
                                }
                            }
                        }
                        QQC2.Label {
                            objectName: "licenseText_" + card.index
                            Layout.fillWidth: true
                            visible: card.opened
                            text: card.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: QuorinTheme.secondaryText
                            font.family: QuorinTheme.fontFamily
                            font.pixelSize: 12
                        }
                    }
                }
            }
        }
    }
}
