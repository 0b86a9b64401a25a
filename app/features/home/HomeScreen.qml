import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The root screen while the vault is open: the four tabs, a bottom bar below 600 wide, else a side
// rail (extended from 1100) with the lock button. Created afresh at every unlock, so it always
// starts on Notes with every guide bubble in place.
Rectangle {
    id: root
    objectName: "homeScreen"

    /// The current tab: 0 Notes, 1 Schedule, 2 Archive, 3 Settings.
    property int currentTab: 0
    /// Tabs whose guide bubble was closed during this showing.
    property var closedBubbles: []

    readonly property bool narrow: width < 600
    readonly property bool extendedRail: width >= 1100
    readonly property bool guides: !PrefsController.hideGuide
    readonly property string badgeText: guides ? qsTrId("common.new") : ""
    readonly property var guideTexts: [qsTrId("home.guide.notes"), qsTrId("home.guide.schedule"), qsTrId("home.guide.archive")]
    readonly property bool bubbleDue: narrow && guides && currentTab < 3 && closedBubbles.indexOf(currentTab) < 0

    readonly property var tabs: [
        { "label": qsTrId("home.tab.notes"), "icon": "lock", "selectedIcon": "lockFilled", "badge": "" },
        { "label": qsTrId("home.tab.schedule"), "icon": "event", "selectedIcon": "eventFilled", "badge": "" },
        { "label": qsTrId("home.tab.archive"), "icon": "folder", "selectedIcon": "folderFilled", "badge": root.badgeText },
        { "label": qsTrId("home.tab.settings"), "icon": "settings", "selectedIcon": "settingsFilled", "badge": "" }
    ]

    /// The vault stopped being open: every screen of the tabs, and an editor in a side pane, stops
    /// its flows now, while this shell still fades out.
    function leave() {
        ScreenStates.leaveAllUnder(root)
    }

    function closeBubble() {
        root.closedBubbles = root.closedBubbles.concat([root.currentTab])
    }

    color: QuorinTheme.background

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
            id: rail
            objectName: "rail"
            visible: !root.narrow
            Layout.fillHeight: true
            Layout.preferredWidth: implicitWidth
            extended: root.extendedRail
            entries: root.tabs
            currentIndex: root.currentTab
            onSelected: (index) => root.currentTab = index
            header: root.extendedRail ? extendedHeader : compactHeader
            footer: lockButtonComponent
        }
        QuorinDivider {
            visible: !root.narrow
            vertical: true
            Layout.fillHeight: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            StackLayout {
                objectName: "tabs"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: root.currentTab

                MemoListScreen { objectName: "notesTab" }
                ScheduleScreen { objectName: "scheduleTab" }
                ArchiveListScreen { objectName: "archiveTab" }
                SettingsScreen { objectName: "settingsTab" }
            }

            GuideBubble {
                visible: root.bubbleDue
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.bottomMargin: 8
                text: root.currentTab < 3 ? root.guideTexts[root.currentTab] : ""
                onCloseRequested: root.closeBubble()
            }

            NavigationBar {
                objectName: "navigationBar"
                visible: root.narrow
                Layout.fillWidth: true
                entries: root.tabs
                currentIndex: root.currentTab
                onSelected: (index) => root.currentTab = index
            }
        }
    }

    Component {
        id: compactHeader
        Column {
            spacing: 6
            BrandLogo {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 34
                bubbleColor: QuorinTheme.primary
                markColor: QuorinTheme.white
            }
            QQC2.Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("app.name")
                color: QuorinTheme.textColor
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 12
                font.weight: Font.ExtraBold
            }
        }
    }

    Component {
        id: extendedHeader
        RowLayout {
            spacing: 10
            BrandLogo {
                size: 30
                bubbleColor: QuorinTheme.primary
                markColor: QuorinTheme.white
            }
            Column {
                Layout.fillWidth: true
                QQC2.Label {
                    text: qsTrId("app.name")
                    color: QuorinTheme.textColor
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.ExtraBold
                }
                QQC2.Label {
                    width: parent.width
                    text: "QUORIN · " + qsTrId("home.localVault")
                    elide: Text.ElideRight
                    color: QuorinTheme.secondaryText
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 11
                }
            }
        }
    }

    Component {
        id: lockButtonComponent
        OutlinedButton {
            objectName: "lockButton"
            iconName: "lock"
            text: root.extendedRail ? qsTrId("home.lock") : ""
            minimumHeight: 44
            Accessible.name: qsTrId("home.lock")
            onClicked: AppSingletons.lockVault()
        }
    }
}
