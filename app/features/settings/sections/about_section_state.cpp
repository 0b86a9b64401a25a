/*
 * Backs the About section. readServices takes an ExternalOpener from the screen services, or the
 * platform's own opener when none is given, and takes the navigation as well. The actions then
 * open the mail link, one of the two sites or the licence page, and show a snack bar when the
 * opener fails.
 */
#include "features/settings/sections/about_section_state.h"

#include "features/settings/sections/app_version.h"
#include "features/settings/sections/external_opener.h"
#include "features/settings/sections/section_texts.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace quorin {

AboutSectionState::AboutSectionState(QObject* parent) : ScreenState(parent) {}

AboutSectionState::~AboutSectionState() = default;

void AboutSectionState::readServices(const ScreenServices& services)
{
    opener_ = services.get<ExternalOpener>();
    // emailDeveloper and openSite dereference opener_ without a check, so this must run before
    // either is called.
    if (!opener_)
        opener_ = &ExternalOpener::platform();
    navigation_ = services.get<NavigationService>();
}

QString AboutSectionState::version() const
{
    return appVersion();
}

QUrl AboutSectionState::mailUrl()
{
    // The subject is the product's own name in every language, encoded as one URI component.
    QUrl url(QStringLiteral("mailto:") + contactAddressText);
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Quorin"))),
                 QUrl::StrictMode);
    return url;
}

void AboutSectionState::emailDeveloper()
{
    if (!opener_->open(mailUrl()))
        sections::toast(contactAddressText);
}

void AboutSectionState::openLicenses()
{
    // Without a navigation service the licence button does nothing.
    if (!navigation_)
        return;
    navigation_->push(licensePageUrl, {{QStringLiteral("applicationName"), qtTrId("app.name")},
                                       {QStringLiteral("applicationVersion"), version()}});
}

void AboutSectionState::openSite(int which)
{
    // Any value other than 0, not just 1, opens the guide.
    if (!opener_->open(which == 0 ? websiteUrl : guideUrl))
        sections::toast(qtTrId("sections.zorrel.openFailed"));
}

} // namespace quorin
