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
    // The button lies over the field's end without being its child: keys it leaves would else
    // reach the field and type there.
    Item {
        Layout.fillWidth: true
        implicitHeight: siteField.implicitHeight
        QuorinTextField {
            id: siteField
            objectName: "siteField"
            anchors.fill: parent
            text: root.editor.site
            placeholderText: qsTrId("memo.siteHint")
            inputMethodHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
            rightPadding: openButton.visible ? openButton.width + 8 : 14
            onTextEdited: root.editor.site = text
        }
        IconButton {
            id: openButton
            objectName: "openSiteButton"
            visible: root.editor.site.trim() !== ""
            anchors.right: siteField.right
            anchors.rightMargin: 4
            anchors.verticalCenter: siteField.verticalCenter
            Accessible.name: qsTrId("memo.openSite")
            QuorinToolTip { text: qsTrId("memo.openSite") }
            iconName: "openInNew"
            iconColor: QuorinTheme.primary
            iconSize: 20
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
