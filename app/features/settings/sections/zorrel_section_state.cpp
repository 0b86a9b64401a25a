/*
 * Backs the Zorrel section: running and autoStart read ZorrelService and PrefsController, the
 * address is built from the service's port, and toggle and setAutoStart hand coroutine flows to
 * start(). readServices relays both services' changed signals as changed and takes an
 * ExternalOpener from the registry, falling back to the platform one. busy_ counts the start and
 * stop flows under way.
 */
#include "features/settings/sections/zorrel_section_state.h"

#include "features/settings/sections/external_opener.h"
#include "features/settings/sections/section_texts.h"
#include "features/zorrel/zorrel_service.h"
#include "l10n/failure_messages.h"
#include "state/prefs_controller.h"
#include "widgets/screen_services.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quorin {

ZorrelSectionState::ZorrelSectionState(QObject* parent) : ScreenState(parent) {}

ZorrelSectionState::~ZorrelSectionState() = default;

void ZorrelSectionState::readServices(const ScreenServices& services)
{
    zorrel_ = services.get<ZorrelService>();
    prefs_ = services.get<PrefsController>();
    opener_ = services.get<ExternalOpener>();
    // After readServices opener_ is never null; openInBrowser dereferences it without a check, so
    // readServices must have run first.
    if (!opener_)
        opener_ = &ExternalOpener::platform();
    if (zorrel_)
        connect(zorrel_, &ZorrelService::changed, this, &ZorrelSectionState::changed);
    if (prefs_)
        connect(prefs_, &PrefsController::changed, this, &ZorrelSectionState::changed);
    Q_EMIT changed();
}

bool ZorrelSectionState::running() const
{
    return zorrel_ && zorrel_->isRunning();
}

QUrl ZorrelSectionState::pageUrl() const
{
    const quint16 port = zorrel_ ? zorrel_->port() : 8787;
    return QUrl(QStringLiteral("http://127.0.0.1:%1/zorrel").arg(port));
}

bool ZorrelSectionState::autoStart() const
{
    return prefs_ && prefs_->zorrelAutoStart();
}

void ZorrelSectionState::setBusy(bool on)
{
    busy_ += on ? 1 : -1;
    Q_EMIT busyChanged();
}

void ZorrelSectionState::toggle(bool value)
{
    start(toggleFlow(value));
}

void ZorrelSectionState::setAutoStart(bool value)
{
    start(setAutoStartFlow(value));
}

void ZorrelSectionState::openInBrowser()
{
    // A false return means no handler opened the address.
    if (!opener_->open(pageUrl()))
        //% "Couldn't open the browser"
        sections::toast(qtTrId("sections.zorrel.openFailed"));
}

QCoro::Task<> ZorrelSectionState::toggleFlow(bool value)
{
    if (!zorrel_)
        co_return;
    auto self = guard(this);
    setBusy(true);
    // Lowers busy on every exit, stop and start alike, if the section still exists.
    auto done = qScopeGuard([self] {
        if (self.get())
            self->setBusy(false);
    });
    if (!value) {
        co_await zorrel_->stop();
        co_return;
    }
    // Read before starting, so the port-busy toast names the port that was tried.
    const quint16 port = zorrel_->port();
    bool started = false;
    QString failure;
    try {
        // A thrown error gives a described failure; false without an exception is taken as the
        // port being taken.
        started = co_await zorrel_->start();
    } catch (const std::exception& error) {
        failure = FailureMessages::describe(error);
    }
    // A successful start shows through running, so no toast.
    if (!self || started)
        co_return;
    if (!failure.isEmpty())
        //% "Couldn't start the local server: %1"
        sections::toast(qtTrId("sections.zorrel.startFailed").arg(failure));
    else
        //% "Port %1 is unavailable. Another program may be using it."
        sections::toast(qtTrId("sections.zorrel.portBusy").arg(port));
}

QCoro::Task<> ZorrelSectionState::setAutoStartFlow(bool value)
{
    if (!prefs_)
        co_return;
    auto self = guard(this);
    // A failed save is toasted with the shared "Couldn't save the setting" text, without the
    // error's description.
    try {
        co_await prefs_->setZorrelAutoStart(value);
    } catch (const std::exception&) {
        if (self)
            sections::toast(qtTrId("sections.saveFailed"));
    }
}

} // namespace quorin
