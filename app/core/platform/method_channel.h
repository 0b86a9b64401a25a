#pragma once

// A named in-process channel between the host and the App library. The host installs a handler per
// channel name before it loads the App's QML; the library invokes methods and awaits the reply.
// Every reply (success, error or not-implemented) reaches the caller from the event loop, never from
// inside the handler's call, so a handler that answers at once behaves like one that answers later.

#include <QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace quorin {

struct MethodCall
{
    QString method;
    QVariant arguments;
};

/// The handler's one answer to a call. Copies share the answer: the first reply counts, later ones
/// are dropped with a warning, and a call whose every copy is dropped unanswered fails with "no-reply".
class MethodResult
{
public:
    void success(const QVariant& result = {}) const;
    void error(const QString& code, const QString& message = {}, const QVariant& details = {}) const;
    void notImplemented() const;

    [[nodiscard]] bool answered() const;

private:
    friend class MethodChannel;
    struct State;
    explicit MethodResult(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

class MethodChannel
{
public:
    using Handler = std::function<void(const MethodCall& call, MethodResult result)>;

    explicit MethodChannel(QString name) : name_(std::move(name)) {}

    [[nodiscard]] const QString& name() const { return name_; }

    /// Installs the handler of this channel name for the whole process (an empty one removes it).
    /// Called on the UI thread; the handler runs there too.
    void setMethodCallHandler(Handler handler) const;
    [[nodiscard]] bool hasHandler() const;

    /// Calls the method with a copy of the arguments. Returns the success value; raises
    /// PlatformException for an error reply and MissingPluginException when no handler is installed
    /// or the handler does not implement the method.
    [[nodiscard]] QCoro::Task<QVariant> invokeMethod(QString method, QVariant arguments = {}) const;

private:
    QString name_;
};

} // namespace quorin
