import QtQuick
import Quorin

// The tile of "App": "Exit" locks the vault and quits, after asking.
Column {
    id: root
    objectName: "appSection"

    width: parent ? parent.width : implicitWidth

    AppSectionState {
        id: app
        objectName: "appSectionState"
    }
    Component.onDestruction: app.leave()

    SectionTile {
        objectName: "exitTile"
        iconName: "power"
        title: qsTrId("sections.app.exit")
        //% "Locks and quits the app"
        subtitle: qsTrId("sections.app.exitSubtitle")
        onClicked: app.exit()
    }
}
