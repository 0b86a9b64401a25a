import QtQuick
import QtQuick.Controls as QQC2
import Quorin

// The rows of one day, or a muted dash when the day has none.
Item {
    id: root

    required property ScheduleItemModel model
    signal itemTapped(string recordId)

    QQC2.Label {
        objectName: "dayListEmpty"
        anchors.centerIn: parent
        visible: root.model.count === 0
        text: "—"
        color: QuorinTheme.secondaryText
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 18
    }

    ListView {
        objectName: "dayList"
        anchors.fill: parent
        anchors.margins: 12
        visible: root.model.count > 0
        clip: true
        spacing: 8
        model: root.model
        boundsBehavior: Flickable.StopAtBounds
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }
        delegate: ScheduleTile {
            width: ListView.view.width
            onTapped: (id) => root.itemTapped(id)
        }
    }
}
