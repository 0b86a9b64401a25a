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
            QQC2.ToolButton {
                objectName: "languageButton"
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 12
                z: 1
                QuorinToolTip { text: qsTrId("common.language") }
                Accessible.name: qsTrId("common.language")
                contentItem: QuorinIcon { name: "language"; color: QuorinTheme.secondaryText; size: 24 }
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

                FieldLabel { visible: root.setup; label: qsTrId("unlock.masterPassword") }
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
                LatinNote { objectName: "passwordLatinNote"; visible: screenState.passwordNonLatin }

                // ---- setup form. Made only for the first run: the unlock form is the first screen of
                // every later start, and its first frame waits for all it holds.
                Loader {
                    id: setupForm
                    active: root.setup
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: ColumnLayout {
                        objectName: "setupForm"
                        spacing: 8
                        readonly property string confirmation: confirmField.text
                        readonly property string hint: hintField.text
                        function clearFields() {
                            confirmField.clear()
                            hintField.clear()
                        }

                        Column {
                            Layout.fillWidth: true
                            spacing: 4
                            RuleRow { objectName: "ruleLength"; label: qsTrId("rules.minLength"); met: screenState.ruleLength; hasText: passwordField.text !== "" }
                            RuleRow { objectName: "ruleCase"; label: qsTrId("rules.mixedCase"); met: screenState.ruleCase; hasText: passwordField.text !== "" }
                            RuleRow { objectName: "ruleDigit"; label: qsTrId("rules.digit"); met: screenState.ruleDigit; hasText: passwordField.text !== "" }
                            RuleRow { objectName: "ruleSymbol"; label: qsTrId("rules.symbol"); met: screenState.ruleSymbol; hasText: passwordField.text !== "" }
                        }
                        // The allowed characters have no line of their own: say why "Get started" stays off.
                        QQC2.Label {
                            objectName: "passwordCharsNote"
                            visible: screenState.passwordDisallowed
                            Layout.fillWidth: true
                            text: "✕ " + qsTrId("setup.allowedCharsNote")
                            wrapMode: Text.Wrap
                            color: QuorinTheme.error
                            font.family: QuorinTheme.fontFamily
                            font.pixelSize: 13
                        }

                        FieldLabel { label: qsTrId("common.confirmPassword") }
                        QuorinPasswordField {
                            id: confirmField
                            objectName: "confirmField"
                            Layout.fillWidth: true
                            placeholderText: qsTrId("common.confirmPassword")
                            hidden: screenState.obscure
                            showEyeButton: false
                            hasError: screenState.mismatch
                            Accessible.name: qsTrId("common.confirmPassword")
                        }
                        LatinNote { objectName: "confirmLatinNote"; visible: screenState.confirmationNonLatin }
                        MessageBox {
                            objectName: "mismatchBox"
                            visible: screenState.mismatch
                            text: qsTrId("common.passwordsMismatch")
                        }

                        FieldLabel { label: qsTrId("setup.passwordHint") }
                        QuorinTextField {
                            id: hintField
                            objectName: "hintField"
                            Layout.fillWidth: true
                            placeholderText: qsTrId("setup.hintExample")
                            Accessible.name: qsTrId("setup.passwordHint")
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 4
                            RuleRow { objectName: "ruleHintLength"; label: qsTrId("rules.hintLength"); met: screenState.hintLengthOk; hasText: hintField.text !== "" }
                            RuleRow { objectName: "ruleHintChars"; label: qsTrId("rules.hintChars"); met: screenState.hintCharsOk; hasText: hintField.text !== "" }
                        }
                    }
                }

                MessageBox {
                    objectName: "errorBox"
                    visible: screenState.errorKind !== UnlockScreenState.None
                    text: screenState.errorKind === UnlockScreenState.WrongPassword
                          ? qsTrId("unlock.incorrect")
                          : qsTrId(root.setup ? "setup.failed" : "unlock.failed").arg(screenState.errorDetail)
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
                    active: root.setup
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: ColumnLayout {
                        spacing: column.spacing
                        OutlinedButton {
                            objectName: "restoreButton"
                            Layout.fillWidth: true
                            iconName: "restore"
                            text: qsTrId("setup.restore")
                            enabled: !screenState.busy
                            onClicked: screenState.restoreFromBackup()
                        }
                        Rectangle {
                            objectName: "setupWarning"
                            Layout.fillWidth: true
                            implicitHeight: warningRow.implicitHeight + 24
                            radius: 10
                            color: QuorinTheme.warningContainer
                            RowLayout {
                                id: warningRow
                                anchors.fill: parent
                                anchors.margins: 12
                                spacing: 8
                                QuorinIcon { name: "warning"; color: QuorinTheme.warning; size: 20; Layout.alignment: Qt.AlignTop }
                                QQC2.Label {
                                    Layout.fillWidth: true
                                    text: qsTrId("setup.warning")
                                    wrapMode: Text.Wrap
                                    color: QuorinTheme.warning
                                    font.family: QuorinTheme.fontFamily
                                    font.pixelSize: 13
                                }
                            }
                        }
                    }
                }

                // ---- unlock form, below the button
                OutlinedButton {
                    objectName: "biometricButton"
                    visible: !root.setup && screenState.biometricEnabled
                    Layout.fillWidth: true
                    iconName: "fingerprint"
                    text: qsTrId("unlock.biometric")
                    enabled: !screenState.busy
                    onClicked: screenState.tryBiometric()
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

                    Column {
                        id: hintContent
                        width: parent.width
                        y: 4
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
                LinkButton {
                    objectName: "resetLink"
                    visible: !root.setup && screenState.resetOffered
                    enabled: !screenState.busy
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTrId("unlock.resetLink")
                    onClicked: screenState.confirmReset()
                }
            }
        }
    }
}
