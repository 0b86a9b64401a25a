import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The first-run setup form (setup true) or the unlock form. Created afresh by the root switch at
// every change of status; its logic is UnlockScreenState.
Rectangle {
    id: root
    objectName: "unlockScreen"

    property bool setup: false

    color: QuorinTheme.background

    // The setup form's own parts come from their own files: the unlock form, the first screen of
    // every later start, neither compiles nor builds them.
    Component.onCompleted: {
        if (!root.setup)
            return
        setupForm.setSource("SetupFields.qml", { "screenState": screenState })
        setupFooter.setSource("SetupFooter.qml", { "screenState": screenState })
    }

    /// Called by the root switch when another screen replaces this one.
    function leave() {
        screenState.leave()
    }

    UnlockScreenState {
        id: screenState
        objectName: "unlockState"
        setup: root.setup
        password: passwordField.text
        confirmation: setupForm.item ? setupForm.item.confirmation : ""
        hint: setupForm.item ? setupForm.item.hint : ""
        onFieldsReleased: {
            passwordField.clear()
            if (setupForm.item)
                setupForm.item.clearFields()
        }
    }

    // The system prompt of biometric unlock starts by itself once, after the unlock form's first frame.
    Connections {
        target: root.Window.window
        enabled: !root.setup
        function onFrameSwapped() {
            screenState.startAutoBiometric()
        }
    }

    component FieldLabel: QQC2.Label {
        property string label
        textFormat: Text.StyledText
        text: label + "<font color=\"" + QuorinTheme.error + "\"> *</font>"
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: QuorinTheme.textColor
        Layout.topMargin: 6
    }

    component LatinNote: QQC2.Label {
        Layout.fillWidth: true
        text: "⚠ " + qsTrId("unlock.latinNote")
        wrapMode: Text.Wrap
        color: QuorinTheme.warning
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 12
    }

    component MessageBox: Rectangle {
        property alias text: messageLabel.text
        property color tone: QuorinTheme.error
        property color fill: QuorinTheme.errorContainer
        Layout.fillWidth: true
        implicitHeight: messageLabel.implicitHeight + 20
        radius: 10
        color: fill
        QQC2.Label {
            id: messageLabel
            anchors.fill: parent
            anchors.margins: 10
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            color: parent.tone
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 13
        }
    }

    // A flickable with an overlay scroll bar: the bar appearing must not narrow the column, or the
    // column's wrapped height would decide whether the bar appears.
    Flickable {
        id: scroller
        objectName: "unlockScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        FormFocus.followFocus: true
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }

        Item {
            id: content
            width: scroller.width
            height: Math.max(column.implicitHeight + 96, scroller.height)

            // Scrolls with the form: fixed over a scrolled form it would cover the fields under it.
            IconButton {
                objectName: "languageButton"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 12
                z: 1
                QuorinToolTip { text: qsTrId("common.language") }
                Accessible.name: qsTrId("common.language")
                iconName: "language"
                iconColor: QuorinTheme.secondaryText
                iconSize: 24
                onClicked: Navigation.open("qrc:/qt/qml/Quorin/widgets/LanguagePicker.qml")
            }

            ColumnLayout {
                id: column
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(420, parent.width - 48)
                spacing: 10

                BrandLogo {
                    Layout.alignment: Qt.AlignHCenter
                    size: 56
                    bubbleColor: QuorinTheme.primary
                    markColor: QuorinTheme.white
                }
                QQC2.Label {
                    objectName: "productName"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("app.name")
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 26
                    font.bold: true
                    color: QuorinTheme.textColor
                }
                QQC2.Label {
                    objectName: "subtitle"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 12
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.setup ? qsTrId("unlock.subtitleSetup") : qsTrId("unlock.subtitleUnlock")
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 14
                    color: QuorinTheme.secondaryText
                }

                // What only some starts show is made when it is first shown: every text laid out
                // before the first frame delays it.
                Loader {
                    active: root.setup
                    visible: active
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    sourceComponent: FieldLabel { label: qsTrId("unlock.masterPassword") }
                }
                QuorinPasswordField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    placeholderText: qsTrId("unlock.masterPassword")
                    hidden: screenState.obscure
                    Accessible.name: qsTrId("unlock.masterPassword")
                    hasError: !root.setup && screenState.errorKind !== UnlockScreenState.None
                    // Also after a lock: the form is made afresh while the lock button held the focus.
                    FormFocus.first: true
                    onHiddenChanged: if (hidden !== screenState.obscure) screenState.toggleObscure()
                    // Enter submits the unlock form only; the setup form ignores it.
                    onAccepted: if (!root.setup) screenState.submit()
                }
                Loader {
                    active: screenState.passwordNonLatin
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: LatinNote { objectName: "passwordLatinNote" }
                }

                // ---- setup form. Made only for the first run: the unlock form is the first screen of
                // every later start, and its first frame waits for all it holds.
                Loader {
                    id: setupForm
                    visible: item !== null
                    Layout.fillWidth: true
                }
                Loader {
                    active: screenState.errorKind !== UnlockScreenState.None
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: MessageBox {
                        objectName: "errorBox"
                        text: screenState.errorKind === UnlockScreenState.WrongPassword
                              ? qsTrId("unlock.incorrect")
                              : qsTrId(root.setup ? "setup.failed" : "unlock.failed").arg(screenState.errorDetail)
                    }
                }

                FilledButton {
                    objectName: "submitButton"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: root.setup ? qsTrId("setup.getStarted")
                                     : (screenState.waiting ? qsTrId("unlock.retryIn").arg(screenState.retrySeconds)
                                                            : qsTrId("unlock.unlock"))
                    busy: screenState.busy
                    enabled: screenState.canSubmit
                    onClicked: screenState.submit()
                }

                // ---- setup form, below the button
                Loader {
                    id: setupFooter
                    visible: item !== null
                    Layout.fillWidth: true
                }

                // ---- unlock form, below the button
                Loader {
                    active: !root.setup && screenState.biometricEnabled
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: OutlinedButton {
                        objectName: "biometricButton"
                        iconName: "fingerprint"
                        text: qsTrId("unlock.biometric")
                        enabled: !screenState.busy
                        onClicked: screenState.tryBiometric()
                    }
                }
                OutlinedButton {
                    objectName: "hintButton"
                    visible: !root.setup
                    Layout.fillWidth: true
                    iconName: "lightbulb"
                    text: qsTrId("unlock.showHint")
                    onClicked: screenState.toggleHint()
                }
                Item {
                    objectName: "hintBox"
                    visible: !root.setup
                    Layout.fillWidth: true
                    clip: true
                    implicitHeight: screenState.hintShown ? hintContent.implicitHeight + 8 : 0
                    Behavior on implicitHeight { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

                    // Made at the first "Show hint" and kept, so that closing it still slides.
                    Loader {
                        id: hintContent
                        active: false
                        width: parent.width
                        y: 4
                        Connections {
                            target: screenState
                            function onHintChanged() {
                                if (screenState.hintShown)
                                    hintContent.active = true
                            }
                        }
                        sourceComponent: Column {
                            spacing: 4
                            QQC2.Label {
                                objectName: "hintText"
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                text: screenState.storedHint !== "" ? "\"" + screenState.storedHint + "\"" : qsTrId("unlock.noHint")
                                color: QuorinTheme.primary
                                font.family: QuorinTheme.fontFamily
                                font.pixelSize: 15
                                font.bold: true
                            }
                            QQC2.Label {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTrId("unlock.stillCantRemember")
                                color: QuorinTheme.secondaryText
                                font.family: QuorinTheme.fontFamily
                                font.pixelSize: 12
                            }
                        }
                    }
                }
                Loader {
                    active: !root.setup && screenState.resetOffered
                    visible: active
                    Layout.alignment: Qt.AlignHCenter
                    sourceComponent: LinkButton {
                        objectName: "resetLink"
                        enabled: !screenState.busy
                        text: qsTrId("unlock.resetLink")
                        onClicked: screenState.confirmReset()
                    }
                }
            }
        }
    }
}
