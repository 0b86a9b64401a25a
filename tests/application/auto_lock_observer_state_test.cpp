#include "application/auto_lock_observer_state.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quorin;
using namespace std::chrono_literals;

namespace {

struct Step
{
    enum Kind { pause, resume, lockNow, unlockNow, wait } kind;
    std::chrono::milliseconds by = 0ms;
};

struct Case
{
    const char* name;
    int minutes;
    std::vector<Step> steps;
    int expectedLocks;
};

class AutoLockObserverTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(AutoLockObserverTable, LocksByTheSetting)
{
    const Case& c = GetParam();
    ManualClock clock;
    AutoLockObserverState observer;
    observer.setClock(clock);
    observer.setUnlocked(true);
    observer.setAutoLockMinutes(c.minutes);
    int locks = 0;
    // The QML side answers a lock request by locking the vault, which the observer then sees.
    QObject::connect(&observer, &AutoLockObserverState::lockRequested, [&] {
        ++locks;
        observer.setUnlocked(false);
    });
    for (const Step& step : c.steps) {
        switch (step.kind) {
        case Step::pause: observer.onPaused(); break;
        case Step::resume: observer.onResumed(); break;
        case Step::lockNow: observer.setUnlocked(false); break;
        case Step::unlockNow: observer.setUnlocked(true); break;
        case Step::wait: clock.advance(step.by); break;
        }
    }
    EXPECT_EQ(locks, c.expectedLocks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoLockObserverTable,
    ::testing::Values(
        Case{"FiveMinutesBackAt4m59sStaysOpen", 5, {{Step::pause}, {Step::wait, 4min + 59s}, {Step::resume}}, 0},
        Case{"FiveMinutesBackAt5mLocks", 5, {{Step::pause}, {Step::wait, 5min}, {Step::resume}}, 1},
        Case{"ResumeWithoutPauseNeverLocks", 5, {{Step::wait, 60min}, {Step::resume}}, 0},
        Case{"NeverLocksWithMinusOne", -1, {{Step::pause}, {Step::wait, 600min}, {Step::resume}}, 0},
        // "At once": locked at the pause; the resume finds it locked and only forgets the pause, so
        // a later return to the front without a new pause does not lock again.
        Case{"AtOnceLocksAtPauseOnly", 0,
             {{Step::pause}, {Step::resume}, {Step::unlockNow}, {Step::wait, 10min}, {Step::resume}}, 1},
        // A pause while locked records nothing, so the unlock that follows is not undone on return.
        Case{"PauseWhileLockedIsIgnored", 1,
             {{Step::lockNow}, {Step::pause}, {Step::unlockNow}, {Step::wait, 5min}, {Step::resume}}, 0},
        // The moment survives a lock and unlock in between only while the vault is open at resume.
        Case{"ResumeWhileLockedClearsPause", 1,
             {{Step::pause}, {Step::lockNow}, {Step::wait, 5min}, {Step::resume}, {Step::unlockNow},
              {Step::resume}},
             0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppLifecycle, OneTripToTheBackgroundGivesOnePauseAndOneResume)
{
    AppLifecycle lifecycle;
    QSignalSpy paused(&lifecycle, &AppLifecycle::paused);
    QSignalSpy resumed(&lifecycle, &AppLifecycle::resumed);

    lifecycle.update(true, QWindow::Windowed); // already in front: nothing
    lifecycle.update(false, QWindow::Windowed); // lost activation
    lifecycle.update(false, QWindow::Minimized); // then minimised: still the same pause
    EXPECT_EQ(paused.count(), 1);
    lifecycle.update(true, QWindow::Minimized); // active but minimised is not in front
    EXPECT_EQ(resumed.count(), 0);
    lifecycle.update(true, QWindow::Maximized);
    EXPECT_EQ(resumed.count(), 1);
    lifecycle.update(true, QWindow::Hidden);
    EXPECT_EQ(paused.count(), 2);
}

} // namespace
