import QtQuick
import QtQuick.Controls as QQC2

// The scroll view around an editor's long text field. It takes the wheel only while its text is
// longer than it shows; over a short or empty field the wheel goes on to the page around it, so
// the page can be scrolled past the field.
QQC2.ScrollView {
    id: root

    wheelEnabled: root.contentHeight > root.height + 0.5
}
