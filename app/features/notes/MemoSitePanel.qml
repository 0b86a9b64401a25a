import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The site section: the sign-in address with its "Open site" button, and the login id.
EditorPanel {
    id: root

    required property MemoEditState editor

    function focusSite() { siteField.forceActiveFocus() }

    title: qsTrId("memo.section.site")

    Text {
        text: qsTrId("memo.siteLabel")
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 12
        color: QuorinTheme.secondaryText
    }
    QuorinTextField {
        id: siteField
        objectName: "siteField"
        Layout.fillWidth: true
        text: root.editor.site
        placeholderText: qsTrId("memo.siteHint")
        inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        rightPadding: openButton.visible ? openButton.width + 8 : 14
        onTextEdited: root.editor.site = text
        QQC2.ToolButton {
            id: openButton
            objectName: "openSiteButton"
            visible: root.editor.site.trim() !== ""
            anchors.right: parent.right
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTrId("memo.openSite")
            QuorinToolTip { text: qsTrId("memo.openSite") }
            contentItem: QuorinIcon { name: "openInNew"; color: QuorinTheme.primary; size: 20 }
            onClicked: root.editor.openSite()
        }
    }
    Text {
        text: qsTrId("memo.loginIdLabel")
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 12
        color: QuorinTheme.secondaryText
    }
    QuorinTextField {
        objectName: "userIdField"
        Layout.fillWidth: true
        text: root.editor.userId
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onTextEdited: root.editor.userId = text
    }
}
