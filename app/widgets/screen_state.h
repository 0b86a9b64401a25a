#pragma once

// The C++ side of a QML screen: the object the screen's QML declares (with QML_ELEMENT) and binds
// to. It reads its state objects and services from the engine's registry when its component
// completes, is shown until leave(), and its flows check after every awaited step that the screen
// is still shown, ending silently when it is not:
//
//     QCoro::Task<> MyScreenState::saveFlow()
//     {
//         auto self = guard(this);
//         const bool ok = co_await vault_->save(...);
//         if (!self)
//             co_return; // the screen has gone while saving
//         self->setSaved(ok);
//     }
//
// features/unlock/unlock_screen_state.* is the example to copy.

#include "core/util/start_detached.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class ScreenServices;

class ScreenState : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_INTERFACES(QQmlParserStatus)

    /// True from creation until leave().
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    explicit ScreenState(QObject* parent = nullptr);
    ~ScreenState() override;

    /// Reads its services from this registry instead of the engine's (tests; a state made outside
    /// an engine). Takes effect at once.
    void useServices(const ScreenServices& services);

    void classBegin() override {}
    /// Reads the engine's registry, unless useServices came first.
    void componentComplete() override;

    [[nodiscard]] bool shown() const { return shown_; }
    /// The screen is replaced or closed: flows that resume afterwards end silently. Once only.
    Q_INVOKABLE void leave();

    /// A pointer to a screen that is false once the screen is gone or no longer shown.
    template <typename S>
    class Guard
    {
    public:
        explicit Guard(S* screen) : screen_(screen) {}
        explicit operator bool() const { return screen_ && screen_->shown(); }
        S* operator->() const { return screen_.data(); }
        S* get() const { return screen_.data(); }

    private:
        QPointer<S> screen_;
    };

Q_SIGNALS:
    void shownChanged();

protected:
    template <typename S>
    [[nodiscard]] static Guard<S> guard(S* screen)
    {
        return Guard<S>(screen);
    }

    /// Starts a flow without waiting (a QML action); a failure that escapes it is dropped.
    static void start(QCoro::Task<> flow) { startDetached(std::move(flow)); }

    /// Takes what the screen needs from the registry; called once, at completion or useServices.
    virtual void readServices(const ScreenServices& services) = 0;
    /// Stops what runs for the shown screen (timers) and releases what it holds; called by leave().
    virtual void left() {}

private:
    bool shown_ = true;
    bool servicesRead_ = false;
};

} // namespace quorin
