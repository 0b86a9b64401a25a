import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorin

// Every shared component on one page, for screenshots (scripts/screenshots).
QQC2.ApplicationWindow {
    id: root
    width: 1180
    height: 860
    visible: true
    title: qsTrId("app.name")
    color: QuorinTheme.background
    font.family: QuorinTheme.fontFamily
    Material.theme: Material.Light
    Material.primary: QuorinTheme.primary
    Material.accent: QuorinTheme.primary
    Material.background: QuorinTheme.background
    Material.foreground: QuorinTheme.textColor

    property string openPopup: ""
    readonly property var tabs: [
        { "label": qsTrId("home.tab.notes"), "icon": "lock", "selectedIcon": "lockFilled" },
        { "label": qsTrId("home.tab.schedule"), "icon": "event", "selectedIcon": "eventFilled" },
        { "label": qsTrId("home.tab.archive"), "icon": "folder", "selectedIcon": "folderFilled", "badge": qsTrId("common.new") },
        { "label": qsTrId("home.tab.settings"), "icon": "settings", "selectedIcon": "settingsFilled" }
    ]

    RowLayout {
        anchors.fill: parent
        spacing: 0

        NavigationRail {
            Layout.fillHeight: true
            extended: true
            entries: root.tabs
            currentIndex: 0
            header: Component {
                Row {
                    spacing: 10
                    BrandLogo { size: 30; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        QQC2.Label { text: qsTrId("app.name"); font.pixelSize: 17; font.weight: Font.ExtraBold; color: QuorinTheme.textColor }
                        QQC2.Label { text: "QUORIN · " + qsTrId("home.localVault"); font.pixelSize: 11; color: QuorinTheme.secondaryText }
                    }
                }
            }
            footer: Component {
                OutlinedButton { text: qsTrId("home.lock"); iconName: "lock"; minimumHeight: 44 }
            }
        }
        QuorinDivider { vertical: true; Layout.fillHeight: true }
        NavigationRail {
            Layout.fillHeight: true
            entries: root.tabs
            currentIndex: 2
            header: Component {
                Column {
                    spacing: 4
                    BrandLogo { size: 34; anchors.horizontalCenter: parent.horizontalCenter }
                    QQC2.Label { text: qsTrId("app.name"); font.pixelSize: 12; font.weight: Font.ExtraBold; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
            footer: Component { OutlinedButton { iconName: "lock"; minimumHeight: 44 } }
        }
        QuorinDivider { vertical: true; Layout.fillHeight: true }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            QQC2.ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentWidth: availableWidth

                ColumnLayout {
                    width: parent.width
                    spacing: 14

                    RowLayout {
                        Layout.margins: 20
                        spacing: 16
                        Rectangle {
                            width: 260; height: 170; radius: 14
                            gradient: Gradient {
                                orientation: Gradient.Vertical
                                GradientStop { position: 0; color: QuorinTheme.gradientStart }
                                GradientStop { position: 0.55; color: QuorinTheme.gradientMiddle }
                                GradientStop { position: 1; color: QuorinTheme.gradientEnd }
                            }
                            Column {
                                anchors.centerIn: parent
                                spacing: 4
                                BrandLogo { size: 92; bubbleColor: "white"; markColor: QuorinTheme.primary; anchors.horizontalCenter: parent.horizontalCenter }
                                QQC2.Label { text: qsTrId("app.name"); color: "white"; font.pixelSize: 34; font.weight: Font.ExtraBold; anchors.horizontalCenter: parent.horizontalCenter }
                            }
                        }
                        Column {
                            spacing: 10
                            BrandLogo { size: 56 }
                            BrandBadge {}
                            Row {
                                spacing: 6
                                Repeater {
                                    model: ["lock", "event", "folder", "settings", "language", "eye", "eyeOff", "fingerprint", "lightbulb", "restore", "close", "check", "warning"]
                                    QuorinIcon { required property string modelData; name: modelData; color: QuorinTheme.primary }
                                }
                            }
                        }
                    }

                    GridLayout {
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        columns: 2
                        columnSpacing: 16
                        rowSpacing: 10
                        QuorinTextField { Layout.preferredWidth: 300; placeholderText: qsTrId("setup.hintExample") }
                        QuorinTextField { Layout.preferredWidth: 300; text: "focused"; Component.onCompleted: forceActiveFocus() }
                        QuorinTextField { Layout.preferredWidth: 300; text: "error"; hasError: true }
                        QuorinPasswordField { Layout.preferredWidth: 300; text: "secret"; placeholderText: qsTrId("unlock.masterPassword") }
                        FilledButton { Layout.preferredWidth: 300; text: qsTrId("setup.getStarted") }
                        FilledButton { Layout.preferredWidth: 300; text: qsTrId("reset.confirm"); destructive: true }
                        FilledButton { Layout.preferredWidth: 300; text: qsTrId("unlock.retryIn").arg(10); enabled: false }
                        FilledButton { Layout.preferredWidth: 300; busy: true }
                        OutlinedButton { Layout.preferredWidth: 300; text: qsTrId("setup.restore"); iconName: "restore" }
                        OutlinedButton { Layout.preferredWidth: 300; text: qsTrId("unlock.biometric"); iconName: "fingerprint" }
                    }

                    Flow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        spacing: 8
                        QuorinChip { text: "#work"; checkable: true; checked: true }
                        QuorinChip { text: "#home"; checkable: true }
                        QuorinChip { text: "Bank"; removable: true }
                        QuorinBadge { text: qsTrId("common.new"); anchors.verticalCenter: undefined }
                    }
                    SegmentedControl {
                        Layout.leftMargin: 20
                        Layout.preferredWidth: 420
                        segments: [qsTrId("eventKind.birthday"), qsTrId("eventKind.anniversary"), qsTrId("eventKind.expiry")]
                        currentIndex: 1
                    }

                    QuorinCard {
                        Layout.leftMargin: 20
                        Layout.preferredWidth: 520
                        Layout.preferredHeight: 130
                        QQC2.TextArea {
                            id: area
                            anchors.fill: parent
                            wrapMode: TextEdit.Wrap
                            text: "Bank login #finance #Work\nPIN hint: grandma's street #home\nsearching for: street"
                            background: null
                        }
                        HashtagEditingController { textDocument: area.textDocument; highlight: "street" }
                    }

                    SnackBar {
                        Layout.leftMargin: 20
                        text: qsTrId("reset.done")
                    }
                    Item { Layout.preferredHeight: 10 }
                }
            }

            NavigationBar {
                Layout.fillWidth: true
                entries: root.tabs
                currentIndex: 1
            }
        }
    }

    LanguagePicker { id: picker }
    PassphraseDialog {
        id: passphrase
        parent: root.contentItem
        title: qsTrId("passphrase.setBackupTitle")
        message: qsTrId("passphrase.setBackupMessage")
        confirm: true
        minLength: 8
    }

    Component.onCompleted: {
        if (openPopup === "language")
            picker.open()
        else if (openPopup === "passphrase") {
            passphrase.open()
            passphrase.submit()
        }
    }
}
