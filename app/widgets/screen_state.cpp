#include "widgets/screen_state.h"

#include "widgets/screen_services.h"

namespace quorin {

ScreenState::ScreenState(QObject* parent) : QObject(parent) {}

ScreenState::~ScreenState()
{
    // A flow still suspended holds a guard; it must see the screen as gone, not as shown.
    shown_ = false;
}

void ScreenState::useServices(const ScreenServices& services)
{
    servicesRead_ = true;
    readServices(services);
}

void ScreenState::componentComplete()
{
    if (servicesRead_)
        return;
    if (ScreenServices* services = ScreenServices::of(this))
        useServices(*services);
}

void ScreenState::leave()
{
    if (!shown_)
        return;
    shown_ = false;
    left();
    Q_EMIT shownChanged();
}

} // namespace quorin
