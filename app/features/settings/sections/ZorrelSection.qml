import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The tiles of "Zorrel (browser vault)": the local server's switch, its address while it runs,
// and whether it starts with the app.
Column {
    id: root
    objectName: "zorrelSection"

    readonly property alias state: zorrel

    width: parent ? parent.width : implicitWidth

    ZorrelSectionState {
        id: zorrel
        objectName: "zorrelSectionState"
    }
    Component.onDestruction: zorrel.leave()

    SectionSwitchTile {
        objectName: "zorrelSwitchTile"
        enabled: !zorrel.busy
        iconName: "server"
        //% "Zorrel local server"
        title: qsTrId("sections.zorrel.switch")
        //% "Running — open site shortcuts and copy IDs/passwords in your browser"
        subtitle: zorrel.running ? qsTrId("sections.zorrel.running")
                                 //% "Off — data stays on this device only; nothing is sent to any server"
                                 : qsTrId("sections.zorrel.stopped")
        isOn: zorrel.running
        onSwitched: value => zorrel.toggle(value)
    }
    SectionTile {
        objectName: "zorrelOpenTile"
        visible: zorrel.running
        iconName: "openInNew"
        //% "Open Zorrel in browser"
        title: qsTrId("sections.zorrel.open")
        subtitle: zorrel.address
        onClicked: zorrel.openInBrowser()
    }
    SectionSwitchTile {
        objectName: "zorrelAutoStartTile"
        iconName: "playCircle"
        //% "Start with the app"
        title: qsTrId("sections.zorrel.autoStart")
        isOn: zorrel.autoStart
        onSwitched: value => zorrel.setAutoStart(value)
    }
}
