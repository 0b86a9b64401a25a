import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// One schedule row: the kind's badge, the title, "date · kind (· lunar)" and the D-day.
QuorinCard {
    id: root

    required property string recordId
    required property string title
    required property string subtitle
    required property string dday
    required property string kindIcon

    signal tapped(string recordId)

    objectName: "scheduleTile_" + recordId
    padding: 12
    Accessible.role: Accessible.Button
    Accessible.name: title

    // Reached with Tab and opened with Enter or Space, as a button is.
    focusPolicy: Qt.StrongFocus
    activeFocusOnTab: true
    Keys.onReturnPressed: root.tapped(root.recordId)
    Keys.onEnterPressed: root.tapped(root.recordId)
    Keys.onSpacePressed: root.tapped(root.recordId)

    TapHandler { onTapped: root.tapped(root.recordId) }

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            radius: 20
            color: QuorinTheme.primaryContainer
            QuorinIcon {
                anchors.centerIn: parent
                width: 22
                height: 22
                size: 22
                name: root.kindIcon
                color: QuorinTheme.textOnPrimaryContainer
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            QQC2.Label {
                objectName: "tileTitle"
                Layout.fillWidth: true
                text: root.title
                elide: Text.ElideRight
                maximumLineCount: 1
                color: QuorinTheme.textColor
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 15
                font.weight: Font.DemiBold
            }
            QQC2.Label {
                objectName: "tileSubtitle"
                Layout.fillWidth: true
                text: root.subtitle
                elide: Text.ElideRight
                color: QuorinTheme.secondaryText
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 13
            }
        }
        QQC2.Label {
            objectName: "tileDday"
            text: root.dday
            color: QuorinTheme.primary
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 14
            font.weight: Font.Bold
        }
    }
}
