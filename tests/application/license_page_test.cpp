// The licence page: under the application's name and version, each registered package opens to its
// licence text with the text's own line breaks, by the mouse or the keyboard; a package whose text
// cannot be read is left out.

#include "application/license_registry.h"
#include "support/app_harness.h"
#include "support/focus_in_view.h"

#include <QHash>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

class LicensePage : public AppFixture
{
};

TEST_F(LicensePage, ListsTheFontLicenceAndOpensItsTextUnderTheAppNameAndVersion)
{
    LicenseRegistry::addAsset(QStringLiteral("Pretendard"), QStringLiteral(":/assets/fonts/Pretendard-OFL.txt"));
    LicenseRegistry::addAsset(QStringLiteral("Missing"), QStringLiteral(":/assets/no-such-licence.txt"));
    AppHarness& app = show(AppStatus::unlocked);
    app.state->navigation()->push(QUrl(QStringLiteral("qrc:/qt/qml/Quorin/application/LicensePage.qml")),
                                  {{QStringLiteral("applicationName"), QStringLiteral("Quorin")},
                                   {QStringLiteral("applicationVersion"), QStringLiteral("1.2.3")}});
    app.settle(50);

    ASSERT_TRUE(app.shown(QStringLiteral("licensePage")));
    EXPECT_EQ(app.text(QStringLiteral("licenseApplicationName")), QStringLiteral("Quorin"));
    EXPECT_EQ(app.text(QStringLiteral("licenseApplicationVersion")), QStringLiteral("Version 1.2.3"));
    EXPECT_EQ(app.find(QStringLiteral("licenseEntry_1")), nullptr); // the unreadable one is left out

    EXPECT_FALSE(app.shown(QStringLiteral("licenseText_0")));
    app.click(QStringLiteral("licensePackage_0"));
    ASSERT_TRUE(app.shown(QStringLiteral("licenseText_0")));
    const QString text = app.text(QStringLiteral("licenseText_0"));
    EXPECT_TRUE(text.contains(QStringLiteral("SIL OPEN FONT LICENSE Version 1.1")));
    EXPECT_TRUE(text.contains(QLatin1Char('\n')));

    app.click(QStringLiteral("licenseBackButton"));
    app.settle(50);
    EXPECT_EQ(app.find(QStringLiteral("licensePage")), nullptr);
}

// In a window too low for the list, Tab reaches every package in view, down and back up, with the
// focus ring on it, and no further than the page; Return, Enter and Space open and close its
// licence text as a click does.
TEST_F(LicensePage, KeyboardReachesEveryPackageAndOpensItsText)
{
    LicenseRegistry::addIndex(LicenseRegistry::libraryIndex);
    AppHarness& app = show(AppStatus::unlocked);
    app.window->resize(480, 420);
    app.state->navigation()->push(QUrl(QStringLiteral("qrc:/qt/qml/Quorin/application/LicensePage.qml")));
    app.settle(50);
    QStringList order;
    for (int i = 0; app.find(QStringLiteral("licensePackage_%1").arg(i)); ++i)
        order << QStringLiteral("licensePackage_%1").arg(i);
    ASSERT_GT(order.size(), 10);
    app.find(order.first())->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_NO_FATAL_FAILURE(tabThrough(app.window, app.find(QStringLiteral("licenseScroll")), order));

    // Past the last package Tab stays on the page, never reaching the screen under it.
    QQuickItem* last = app.find(order.last());
    last->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(app.window, Qt::Key_Tab);
    EXPECT_EQ(focusedName(app.window).toStdString(), "licenseBackButton");

    last->forceActiveFocus(Qt::TabFocusReason);
    EXPECT_TRUE(last->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
    const QString text = QStringLiteral("licenseText_%1").arg(order.size() - 1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const bool wasShown = app.shown(text);
        QTest::keyClick(app.window, key);
        EXPECT_NE(app.shown(text), wasShown) << key;
    }
}

TEST(LicenseRegistry, ListsEveryLinkedLibraryWithItsLicenceAndTheCommonLicencesTheyName)
{
    LicenseRegistry::addIndex(LicenseRegistry::libraryIndex);
    QHash<QString, QString> texts;
    for (const LicenseEntry& entry : LicenseRegistry::collect())
        texts.insert(entry.package, entry.text);
    const QStringList libraries{"Qt 6 (Core, GUI, Widgets, Network, D-Bus, Concurrent)", "Qt QML and Qt Quick",
                                "Qt PDF", "QCoro", "QtKeychain", "OpenSSL", "libargon2", "simdjson", "ICU",
                                "Tesseract", "Tesseract language data (Korean)", "Tesseract language data (English)",
                                "Leptonica", "http-parser", "JSON for Modern C++ (nlohmann/json)"};
    for (const QString& library : libraries) {
        SCOPED_TRACE(library.toStdString());
        ASSERT_TRUE(texts.contains(library));
        EXPECT_TRUE(texts.value(library).contains(QStringLiteral("Copyright"), Qt::CaseInsensitive));
    }
    // Tesseract's copyright file points to the Apache licence, which is listed in full.
    EXPECT_TRUE(texts.value(QStringLiteral("Tesseract")).contains(QStringLiteral("/usr/share/common-licenses/Apache-2.0")));
    EXPECT_TRUE(texts.value(QStringLiteral("Apache-2.0")).contains(QStringLiteral("Apache License")));
}

} // namespace
