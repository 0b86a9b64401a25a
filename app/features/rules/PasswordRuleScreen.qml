import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Quorin

// The password rule: the base word and whether it is kept, the upper-case position, the order of
// the segments (dragged by their handles, or moved with Ctrl+Up and Ctrl+Down) with their options,
// and a live preview. Nothing is stored before "Save".
Rectangle {
    id: root
    objectName: "passwordRuleScreen"

    readonly property alias state: rule
    readonly property int tilePitch: 68

    anchors.fill: parent
    color: QuorinTheme.background
    implicitWidth: 480
    implicitHeight: 800

    PasswordRuleState {
        id: rule
        objectName: "passwordRuleState"
        onCloseRequested: Navigation.finish(root)
    }
    Component.onDestruction: rule.leave()

    // Escape leaves as the back arrow does, from wherever the focus is on the page.
    Keys.onEscapePressed: backButton.clicked()

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 4
        IconButton {
            id: backButton
            objectName: "ruleBackButton"
            Accessible.name: qsTrId("common.back")
            QuorinToolTip { text: qsTrId("common.back") }
            iconName: "arrowBack"
            iconColor: QuorinTheme.textColor
            onClicked: Navigation.finish(root)
        }
        QQC2.Label {
            Layout.fillWidth: true
            text: qsTrId("pwrule.title")
            elide: Text.ElideRight
            color: QuorinTheme.textColor
            font.family: QuorinTheme.fontFamily
            font.pixelSize: 18
            font.weight: Font.DemiBold
        }
        FlatIconButton {
            objectName: "ruleSaveButton"
            enabled: !rule.busy
            text: qsTrId("pwrule.save")
            onClicked: rule.save()
        }
    }

    Flickable {
        id: scroller
        objectName: "ruleScroller"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: !tiles.dragging
        FormFocus.followFocus: true
        QQC2.ScrollBar.vertical: QQC2.ScrollBar { }

        ColumnLayout {
            id: column
            x: 20
            y: 12
            width: Math.min(720, scroller.width - 40)
            spacing: 10

            Rectangle {
                objectName: "ruleInfoBanner"
                Layout.fillWidth: true
                implicitHeight: infoRow.implicitHeight + 24
                radius: QuorinTheme.cardRadius
                color: QuorinTheme.primaryContainer
                RowLayout {
                    id: infoRow
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 8
                    QuorinIcon { name: "info"; size: 20; color: QuorinTheme.primary; Layout.alignment: Qt.AlignTop }
                    Text {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: qsTrId("pwrule.info")
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 13
                        color: QuorinTheme.textOnPrimaryContainer
                    }
                }
            }

            Label2 { text: qsTrId("pwrule.baseLabel") }
            QuorinPasswordField {
                id: baseField
                objectName: "baseWordField"
                Layout.fillWidth: true
                text: rule.baseWord
                placeholderText: qsTrId("pwrule.baseHint")
                onTextEdited: rule.baseWord = text
                Binding { target: baseField; property: "hidden"; value: rule.baseHidden }
                onHiddenChanged: if (hidden !== rule.baseHidden) rule.flipBaseHidden()
            }

            RowLayout {
                Layout.fillWidth: true
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTrId("pwrule.dontStore")
                    font.family: QuorinTheme.fontFamily
                    font.pixelSize: 14
                    color: QuorinTheme.textColor
                }
                QuorinSwitch {
                    objectName: "dontStoreSwitch"
                    checked: rule.dontStoreBase
                    onToggled: rule.dontStoreBase = checked
                }
            }

            Label2 { text: qsTrId("pwrule.upperLabel") }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: [qsTrId("pwrule.upper.none"), qsTrId("pwrule.upper.front"), qsTrId("pwrule.upper.middle"), qsTrId("pwrule.upper.end")]
                    delegate: QuorinChip {
                        required property string modelData
                        required property int index
                        objectName: "upperChip" + index
                        checkable: true
                        checked: rule.upperPos === index
                        text: modelData
                        onClicked: { rule.upperPos = index; checked = Qt.binding(() => rule.upperPos === index) }
                    }
                }
            }

            Label2 { text: qsTrId("pwrule.orderLabel") }
            Item {
                id: tiles
                objectName: "segmentList"
                property bool dragging: false
                Layout.fillWidth: true
                implicitHeight: rule.segments.length * root.tilePitch
                Repeater {
                    id: tileRepeater
                    // By position: the tiles stay while a segment's options change or the order
                    // does (a tile made anew under its own open drop-down takes the application
                    // down with it); each shows the segment now at its place.
                    model: rule.segments.length
                    delegate: SegmentTile { }
                }
            }

            Rectangle {
                objectName: "previewCard"
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: previewColumn.implicitHeight + 28
                radius: QuorinTheme.cardRadius
                color: QuorinTheme.primaryContainer
                Column {
                    id: previewColumn
                    x: 16
                    y: 14
                    width: parent.width - 32
                    spacing: 6
                    Text {
                        text: rule.previewLine
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 12
                        color: QuorinTheme.secondaryText
                    }
                    Text {
                        objectName: "previewText"
                        width: parent.width
                        wrapMode: Text.WrapAnywhere
                        text: rule.preview
                        font.family: QuorinTheme.fontFamily
                        font.pixelSize: 24
                        font.weight: Font.DemiBold
                        font.letterSpacing: 1.2
                        color: QuorinTheme.textColor
                    }
                }
            }
        }
    }

    component Label2: Text {
        font.family: QuorinTheme.fontFamily
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: QuorinTheme.textColor
    }

    // One segment: its drag handle, its name and its options. Ctrl+Up and Ctrl+Down move it.
    component SegmentTile: Rectangle {
        id: tile
        required property int index
        readonly property var modelData: rule.segments[index] ?? ({})
        objectName: "segmentTile" + index
        readonly property bool held: handleArea.drag.active

        width: tiles.width
        height: root.tilePitch - 8
        Binding on y { when: !tile.held; value: tile.index * root.tilePitch; restoreMode: Binding.RestoreNone }
        z: held ? 2 : 1
        radius: QuorinTheme.cardRadius
        color: QuorinTheme.white
        border.color: activeFocus ? QuorinTheme.primary : QuorinTheme.outlineVariant
        border.width: activeFocus ? 2 : 1
        activeFocusOnTab: true
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.label

        function moveBy(step) {
            const target = index + step
            if (target < 0 || target >= rule.segments.length)
                return
            rule.moveSegment(index, target)
            // The focus follows the segment to its new place.
            tileRepeater.itemAt(target).forceActiveFocus()
        }
        Keys.onPressed: function(event) {
            if (event.modifiers & Qt.ControlModifier) {
                if (event.key === Qt.Key_Up) { tile.moveBy(-1); event.accepted = true }
                else if (event.key === Qt.Key_Down) { tile.moveBy(1); event.accepted = true }
            }
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 10
            spacing: 8

            Item {
                objectName: "dragHandle"
                Layout.preferredWidth: 36
                Layout.fillHeight: true
                QuorinIcon { anchors.centerIn: parent; name: "dragHandle"; size: 22; color: QuorinTheme.secondaryText }
                MouseArea {
                    id: handleArea
                    anchors.fill: parent
                    cursorShape: Qt.OpenHandCursor
                    drag.target: tile
                    drag.axis: Drag.YAxis
                    drag.minimumY: 0
                    drag.maximumY: (rule.segments.length - 1) * root.tilePitch
                    onPressed: tiles.dragging = true
                    onReleased: {
                        tiles.dragging = false
                        const target = Math.max(0, Math.min(rule.segments.length - 1, Math.round(tile.y / root.tilePitch)))
                        if (target !== tile.index)
                            rule.moveSegment(tile.index, target)
                    }
                    onCanceled: tiles.dragging = false
                }
            }
            Text {
                objectName: "segmentLabel"
                Layout.preferredWidth: 80
                text: tile.modelData.label
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: QuorinTheme.textColor
            }
            Item { Layout.fillWidth: true }

            // Digits: the fixed digits when set, and the mode.
            Text {
                visible: tile.modelData.type === 1 && tile.modelData.digitMode === 4 && tile.modelData.fixedDigits !== ""
                text: tile.modelData.fixedDigits
                font.family: QuorinTheme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: QuorinTheme.textColor
            }
            QuorinComboBox {
                objectName: "digitModeBox"
                implicitContentWidthPolicy: QQC2.ComboBox.WidestText
                visible: tile.modelData.type === 1
                model: [qsTrId("pwrule.digits.yyyy"), qsTrId("pwrule.digits.yy"), qsTrId("pwrule.digits.mm"),
                        qsTrId("pwrule.digits.mmyy"), qsTrId("pwrule.digits.fixed")]
                currentIndex: tile.modelData.digitMode
                onActivated: function(mode) {
                    // The box shows the segment's mode, not the last click: a cancelled
                    // "Fixed digits" leaves the mode as it was.
                    currentIndex = Qt.binding(() => tile.modelData.digitMode)
                    rule.chooseDigitMode(tile.index, mode)
                }
            }
            // Symbol.
            QuorinComboBox {
                objectName: "symbolBox"
                implicitContentWidthPolicy: QQC2.ComboBox.WidestText
                visible: tile.modelData.type === 2
                model: ["@", "#", "!", "$", "%", "&", "*"]
                currentIndex: Math.max(0, model.indexOf(tile.modelData.symbol))
                onActivated: function(i) {
                    currentIndex = Qt.binding(() => Math.max(0, model.indexOf(tile.modelData.symbol)))
                    rule.setSymbol(tile.index, model[i])
                }
            }
            // Site tag: how many letters, and their case.
            QuorinComboBox {
                objectName: "siteLenBox"
                implicitContentWidthPolicy: QQC2.ComboBox.WidestText
                visible: tile.modelData.type === 3
                model: [qsTrId("pwrule.site.one"), qsTrId("pwrule.site.two")]
                currentIndex: tile.modelData.siteLen - 1
                onActivated: function(i) {
                    currentIndex = Qt.binding(() => tile.modelData.siteLen - 1)
                    rule.setSiteLen(tile.index, i + 1)
                }
            }
            QuorinComboBox {
                objectName: "siteCaseBox"
                implicitContentWidthPolicy: QQC2.ComboBox.WidestText
                visible: tile.modelData.type === 3
                model: [qsTrId("pwrule.site.lower"), qsTrId("pwrule.site.upper")]
                currentIndex: tile.modelData.siteUpper ? 1 : 0
                onActivated: function(i) {
                    currentIndex = Qt.binding(() => tile.modelData.siteUpper ? 1 : 0)
                    rule.setSiteUpper(tile.index, i === 1)
                }
            }
        }
    }
}
