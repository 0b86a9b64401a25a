import QtQuick
import QtQuick.Controls as QQC2

// The spinner a busy FilledButton shows in place of its label, made the first time it is busy.
QQC2.BusyIndicator {
    objectName: "buttonSpinner"
    running: true
}
