#pragma once

// The section "Zorrel (browser vault)": the server's switch, its address while it runs, and
// whether it starts with the app.

#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class ExternalOpener;
class PrefsController;
class ZorrelService;

class ZorrelSectionState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The server is bound and answering.
    Q_PROPERTY(bool running READ running NOTIFY changed)
    /// The page's address ("http://127.0.0.1:8787/zorrel").
    Q_PROPERTY(QString address READ address NOTIFY changed)
    /// "Start with the app".
    Q_PROPERTY(bool autoStart READ autoStart NOTIFY changed)
    /// A start or stop is under way.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit ZorrelSectionState(QObject* parent = nullptr);
    ~ZorrelSectionState() override;

    [[nodiscard]] bool running() const;
    [[nodiscard]] QUrl pageUrl() const;
    [[nodiscard]] QString address() const { return pageUrl().toString(); }
    [[nodiscard]] bool autoStart() const;
    [[nodiscard]] bool busy() const { return busy_ > 0; }

    /// The server's switch was flipped to value (it keeps showing whether the server runs).
    Q_INVOKABLE void toggle(bool value);
    Q_INVOKABLE void openInBrowser();
    Q_INVOKABLE void setAutoStart(bool value);

    // The flows, awaitable for tests.
    QCoro::Task<> toggleFlow(bool value);
    QCoro::Task<> setAutoStartFlow(bool value);

Q_SIGNALS:
    void changed();
    void busyChanged();

protected:
    void readServices(const ScreenServices& services) override;

private:
    void setBusy(bool on);

    QPointer<ZorrelService> zorrel_;
    QPointer<PrefsController> prefs_;
    ExternalOpener* opener_ = nullptr;
    int busy_ = 0;
};

} // namespace quorin
