import QtQuick
import Quorin

// Below the application object and above the root switch: locks the open vault by the auto-lock
// setting when the window is minimised or hidden or the screen is locked, or when it comes back.
Item {
    id: root
    objectName: "autoLockObserver"

    default property alias content: holder.data

    AutoLockObserverState {
        id: observer
        window: root.Window.window
        unlocked: VaultController.status === AppStatus.Unlocked
        autoLockMinutes: PrefsController.autoLockMinutes
        onLockRequested: AppSingletons.lockVault()
    }

    Item {
        id: holder
        anchors.fill: parent
    }
}
