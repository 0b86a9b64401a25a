// The About tiles: mail to the developer (or its address when no mail client opens), the version,
// the licence page under the product's name and version, and the maker's sites.

#include "sections_harness.h"

#include <QRegularExpression>

using namespace quorin;
using namespace quorin::test;

namespace {

// Each test gets a fresh harness with only the About section loaded. A failed load stops the test
// in SetUp.
class AboutSectionTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(app.load("AboutSection")); }

    SectionsHarness app;
};

TEST_F(AboutSectionTest, ShowsTheProductLineAndTheBuildsVersion)
{
    EXPECT_EQ(app.text(QStringLiteral("aboutProductTileTitle")), QStringLiteral("Quorin"));
    EXPECT_EQ(app.text(QStringLiteral("aboutProductTileSubtitle")), QStringLiteral("Local-only · no server · end-to-end encrypted"));
    EXPECT_EQ(app.text(QStringLiteral("aboutMailTileSubtitle")), QStringLiteral("hello@quorin.app"));
    // Three dot-separated runs of digits, such as 1.12.0. The actual text is streamed into the
    // failure message.
    static const QRegularExpression version(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    EXPECT_TRUE(version.match(app.text(QStringLiteral("aboutVersionText"))).hasMatch())
        << app.text(QStringLiteral("aboutVersionText")).toStdString();
    // Tapping the information tiles does nothing.
    app.click(QStringLiteral("aboutProductTile"));
    app.click(QStringLiteral("aboutVersionTile"));
    // The opener records every URL it is asked to open, and navigation depth 0 means no page was
    // pushed. Together they show the two taps did nothing.
    EXPECT_TRUE(app.opener.opened.isEmpty());
    EXPECT_EQ(app.state->navigation()->depth(), 0);
}

TEST_F(AboutSectionTest, MailGoesToTheMailClientOrShowsTheAddress)
{
    app.click(QStringLiteral("aboutMailTile"));
    ASSERT_EQ(app.opener.opened.size(), 1);
    // Compared in fully encoded form, so the exact scheme, address and subject query must match.
    EXPECT_EQ(app.opener.opened[0].toString(QUrl::FullyEncoded), QStringLiteral("mailto:hello@quorin.app?subject=Quorin"));
    EXPECT_EQ(SectionsHarness::toast(), QString());

    // With opens false, the opener reports that nothing opened. The section then falls back to
    // showing the address as a toast.
    app.opener.opens = false;
    app.click(QStringLiteral("aboutMailTile"));
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("hello@quorin.app"));
}

TEST_F(AboutSectionTest, LicencesOpenUnderTheProductNameAndVersionAndTheBannersOpenTheSites)
{
    app.click(QStringLiteral("aboutLicensesTile"));
    // The licence page is pushed asynchronously, so the test polls until it can be found.
    ASSERT_TRUE(becomes([&] { return app.find<QObject>(QStringLiteral("licensePage")) != nullptr; }, true));
    auto* page = app.find<QObject>(QStringLiteral("licensePage"));
    EXPECT_EQ(page->property("applicationName").toString(), QStringLiteral("Quorin"));
    // The page's version must equal the version tile's text, not a separately stored value.
    EXPECT_EQ(page->property("applicationVersion").toString(), app.text(QStringLiteral("aboutVersionText")));
    // Closes the pushed page so the banners are tapped on the section itself.
    app.state->navigation()->closeAll();

    app.click(QStringLiteral("aboutWebsiteBanner"));
    app.click(QStringLiteral("aboutGuideBanner"));
    // Both sites are recorded, in the order the banners were tapped.
    EXPECT_EQ(app.opener.opened, (QList<QUrl>{QUrl(QStringLiteral("https://quorin.app")), QUrl(QStringLiteral("https://quorin.app/guide"))}));
}

} // namespace
