#pragma once

// The one queue of snack bars of the application. Screens come and go, the queue stays: a text
// shown just before a screen is replaced (for example "Reset complete. Start fresh.") still appears.
// The application-level SnackBarHost draws `current`.

#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace quorin {

class SnackBarService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The text on screen now, "" when none is shown.
    Q_PROPERTY(QString current READ current NOTIFY currentChanged)
    /// True while a snack bar is on screen.
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    /// How many texts wait behind the current one.
    Q_PROPERTY(int pending READ pending NOTIFY pendingChanged)

public:
    /// How long a snack bar stays when nobody dismisses it.
    static constexpr int defaultDurationMs = 4000;

    /// A queue of its own (tests); the application uses instance(). No default argument, so that
    /// QML takes its singleton from create() instead of constructing another one.
    explicit SnackBarService(QObject* parent);

    /// The process-wide queue.
    [[nodiscard]] static SnackBarService* instance();
    static SnackBarService* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] QString current() const { return current_; }
    [[nodiscard]] bool showing() const { return showing_; }
    [[nodiscard]] int pending() const { return static_cast<int>(queue_.size()); }

    /// Queues a text; it shows at once when nothing else is shown. An empty text is ignored.
    Q_INVOKABLE void show(const QString& text, int durationMs = defaultDurationMs);
    /// Hides the current snack bar; the next queued one follows.
    Q_INVOKABLE void dismiss();
    /// Drops the current and every queued snack bar.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void currentChanged();
    void pendingChanged();

private:
    struct Item
    {
        QString text;
        int durationMs;
    };
    void showNext();

    QQueue<Item> queue_;
    QString current_;
    bool showing_ = false;
    QTimer timer_;
};

} // namespace quorin
