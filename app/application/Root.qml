import QtQuick
import Quorin

// The screen of the vault's status: splash, first-run setup, unlock or the home shell. Each screen
// is created afresh for its status, so a notification that keeps the status changes nothing; a
// change cross-fades the new screen over the old one in 250 ms.
Item {
    id: root
    objectName: "root"

    readonly property int status: VaultController.status
    /// The screen to build while the status is still loading (AppStatus; Loading: the splash).
    property int expectedStatus: AppStatus.Loading
    property int shownStatus: -1
    property Item current: null

    Component { id: unlockComponent; UnlockScreen {} }
    // The splash and the home shell are compiled when they are first needed, not before the unlock
    // screen's first frame.
    property Component splashComponent: null
    property Component homeComponent: null

    Component {
        id: fadeComponent
        ParallelAnimation {
            id: fade
            property Item leaving
            property Item arriving
            NumberAnimation { target: fade.leaving; property: "opacity"; to: 0; duration: QuorinTheme.fadeDuration }
            NumberAnimation { target: fade.arriving; property: "opacity"; to: 1; duration: QuorinTheme.fadeDuration }
            onFinished: {
                if (fade.leaving)
                    fade.leaving.destroy()
                fade.destroy()
            }
        }
    }

    function show(status) {
        if (status === shownStatus)
            return
        const leaving = current
        const wasOpen = shownStatus === AppStatus.Unlocked
        shownStatus = status
        if (leaving) {
            leaving.enabled = false
            if (typeof leaving.leave === "function")
                leaving.leave()
        }
        // Nothing of the open vault stays in a field or an image cache once it is closed.
        if (wasOpen)
            ScreenSecrets.wipe()

        let component = null
        const properties = { "opacity": leaving ? 0 : 1 }
        if (status === AppStatus.NeedsSetup || status === AppStatus.Locked) {
            component = unlockComponent
            properties.setup = status === AppStatus.NeedsSetup
        } else if (status === AppStatus.Unlocked) {
            if (!homeComponent)
                homeComponent = Qt.createComponent("qrc:/qt/qml/Quorin/features/home/HomeScreen.qml")
            component = homeComponent
        } else {
            if (!splashComponent)
                splashComponent = Qt.createComponent("qrc:/qt/qml/Quorin/application/Splash.qml")
            component = splashComponent
        }
        const arriving = component.createObject(root, properties)
        arriving.anchors.fill = root
        current = arriving
        if (leaving)
            fadeComponent.createObject(root, { "leaving": leaving, "arriving": arriving }).start()
    }

    onStatusChanged: show(status)
    // The expected screen stays when the status arrives as expected.
    Component.onCompleted: show(status === AppStatus.Loading ? expectedStatus : status)
}
