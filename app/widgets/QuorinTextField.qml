import QtQuick
import Quorin
import QtQuick.Controls as QQC2

// A text field as the theme draws it: filled white, a rounded outline that turns indigo with the
// focus and red on an error.
QQC2.TextField {
    id: root

    /// Draws the error outline.
    property bool hasError: false
    readonly property var outline: QuorinTheme.fieldBorder(activeFocus, hasError)

    font.family: QuorinTheme.fontFamily
    font.pixelSize: 15
    color: QuorinTheme.textColor
    placeholderTextColor: QuorinTheme.hintText
    selectionColor: QuorinTheme.primaryContainer
    selectedTextColor: QuorinTheme.textColor
    leftPadding: 14
    rightPadding: 14
    topPadding: 14
    bottomPadding: 14
    verticalAlignment: TextInput.AlignVCenter

    background: Rectangle {
        objectName: "fieldBackground"
        implicitWidth: 240
        implicitHeight: 52
        radius: root.outline.radius
        color: QuorinTheme.fieldFill
        border.color: root.outline.color
        border.width: root.outline.width
    }
}
