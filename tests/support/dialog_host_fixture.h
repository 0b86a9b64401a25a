#pragma once

// The application's dialog host in a real window, offscreen: an ApplicationWindow whose page layer
// the NavigationService fills, over a screen that counts the presses reaching it, and a status
// that the navigation follows (lock() closes everything, as the vault locking does).

#include "widgets/navigation_dialog_host.h"
#include "widgets/navigation_service.h"

#include "support/qml_harness.h"
#include "support/started_task.h"
#include "support/status_source.h"

#include <gtest/gtest.h>

#include <memory>

namespace quorin::test {

class DialogHostFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        window = harness.load(R"(
            import QtQuick
            import QtQuick.Controls as QQC2
            QQC2.ApplicationWindow {
                width: 800; height: 700; visible: true
                // The screen below the dialogs: counts the presses that reach it.
                MouseArea {
                    objectName: "beneath"; anchors.fill: parent
                    property int presses: 0
                    onPressed: presses++
                }
                Item { objectName: "layer"; anchors.fill: parent }
            })");
        ASSERT_NE(window, nullptr);
        navigation.setPageLayer(harness.find(QStringLiteral("layer")));
        navigation.followStatus(&status);
    }
    void TearDown() override { navigation.closeAll(); }

    void unlock() { status.set(3); }
    void lock() { status.set(1); }

    /// Waits until the started dialog call has ended.
    template <typename T>
    bool finished(const std::shared_ptr<Outcome<T>>& outcome)
    {
        return QmlHarness::waitFor([&] { return outcome->done; });
    }

    QmlHarness harness;
    QQuickWindow* window = nullptr;
    StatusSource status;
    NavigationService navigation;
    NavigationDialogHost host{navigation};
};

} // namespace quorin::test
