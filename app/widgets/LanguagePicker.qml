import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// The interface-language sheet: "System default" and the four languages, a check mark at the
// current choice (none at all for a stored code outside the four). A tap, or Return or Space on the
// row Tab reached, sets the choice and closes the sheet at once.
BottomSheet {
    id: root

    objectName: "languagePicker"
    title: qsTrId("common.language")

    readonly property string current: AppLocalizations.chosenLanguage
    readonly property var rows: [{ "code": "", "name": qsTrId("language.systemDefault") }]
                                .concat(AppLocalizations.languageTable)

    Repeater {
        model: root.rows

        RowButton {
            id: row
            required property var modelData
            required property int index
            readonly property bool isCurrent: modelData.code === root.current

            objectName: "languageRow_" + (modelData.code === "" ? "system" : modelData.code)
            width: root.availableWidth
            height: 52
            leftPadding: 20
            rightPadding: 20
            Accessible.name: modelData.name
            Accessible.checked: isCurrent

            contentItem: Item {
                QQC2.Label {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.name
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 15
                    color: QuorinTheme.textColor
                }
                QuorinIcon {
                    objectName: "checkMark"
                    visible: row.isCurrent
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    name: "check"
                    color: QuorinTheme.primary
                }
            }
            onClicked: {
                root.close()
                AppLocalizations.chooseLanguage(modelData.code)
            }
        }
    }
}
