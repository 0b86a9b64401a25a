/*
 * Tests for LocalZonePin, which sets TZ to the system's named zone at startup unless the user
 * already set TZ. Once pinned, follow() re-reads the zone, and a watcher on the localtime link
 * does the same when the link changes. The zone source is an injected function; the fixture's
 * source returns zone_, which tests change between calls. Offsets are checked by parsing a
 * zoneless summer noon. SetUp clears TZ, and TearDown resets the pin and restores the process's
 * TZ.
 */
#include "core/platform/local_zone_pin.h"

#include "data/models/time_text.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace quorin;

namespace {

// The process's TZ as it was, put back after each test.
class LocalZonePinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test starts with TZ unset, and tzset makes libc re-read it.
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        ::unsetenv("TZ");
        ::tzset();
    }
    void TearDown() override
    {
        // A source that names no zone leaves nothing pinned, so a later follow() cannot change TZ.
        LocalZonePin::pinAtStartup([] { return std::optional<QByteArray>(); });
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    /// The UTC offset, in hours, of a summer noon read from a vault's text.
    static double summerOffsetHours()
    {
        const auto time = json::parseTimeText("2026-07-01T12:00:00.000");
        // The text has no offset, so it is read in the local zone; -99 marks a failed parse and
        // matches no expected offset.
        return time ? time->offsetFromUtc() / 3600.0 : -99;
    }

    std::optional<std::string> saved_;
    std::optional<QByteArray> zone_;
    // Captures this so each call reads zone_ as it is at that moment.
    LocalZonePin::ZoneSource source_ = [this] { return zone_; };
};

} // namespace

TEST_F(LocalZonePinTest, PinsTheSystemsZoneAndFollowsItsChanges)
{
    zone_ = "Europe/Berlin";
    LocalZonePin::pinAtStartup(source_);
    EXPECT_TRUE(LocalZonePin::pinned());
    EXPECT_STREQ(std::getenv("TZ"), "Europe/Berlin");
    // Berlin's summer offset is +2 hours.
    EXPECT_EQ(summerOffsetHours(), 2);

    // The system's zone changes while the app runs: the next bulk read follows it.
    zone_ = "Asia/Kathmandu";
    // Changing what the source returns does nothing until follow() is called.
    EXPECT_EQ(summerOffsetHours(), 2) << "not before a bulk read starts";
    LocalZonePin::follow();
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Kathmandu");
    // Kathmandu is 5 hours 45 minutes ahead, i.e. 5.75.
    EXPECT_EQ(summerOffsetHours(), 5.75);

    LocalZonePin::follow(); // no change: nothing to do
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Kathmandu");

    // A setting that names no zone any more: glibc reads the file itself.
    zone_.reset();
    LocalZonePin::follow();
    EXPECT_STREQ(std::getenv("TZ"), ":/etc/localtime");
    zone_ = "America/Sao_Paulo";
    // The pin survives the zoneless step, so the next named zone is taken up again.
    LocalZonePin::follow();
    EXPECT_EQ(summerOffsetHours(), -3);
}

TEST_F(LocalZonePinTest, LeavesATimeZoneTheUserSetAlone)
{
    ::setenv("TZ", "Asia/Seoul", 1);
    ::tzset();
    zone_ = "Europe/Berlin";
    LocalZonePin::pinAtStartup(source_);
    // A TZ set by the user means nothing is pinned, and follow() leaves it alone.
    EXPECT_FALSE(LocalZonePin::pinned());
    LocalZonePin::follow();
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Seoul");
    EXPECT_EQ(summerOffsetHours(), 9);
}

TEST_F(LocalZonePinTest, WithoutANamedZoneNothingIsPinned)
{
    LocalZonePin::pinAtStartup(source_);
    EXPECT_FALSE(LocalZonePin::pinned());
    EXPECT_EQ(std::getenv("TZ"), nullptr);
    zone_ = "Europe/Berlin";
    LocalZonePin::follow();
    // Without a pin at startup, follow() does not set TZ even once a zone appears.
    EXPECT_EQ(std::getenv("TZ"), nullptr);
}

TEST_F(LocalZonePinTest, TheSystemsZoneIsAFileOfTheZoneFolder)
{
    const auto zone = LocalZonePin::systemZone();
    if (!zone)
        GTEST_SKIP() << "/etc/localtime names no zone here";
    // The system zone is a name relative to the zone folder, not an absolute path.
    EXPECT_FALSE(zone->startsWith('/'));
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(*zone)));
}

TEST_F(LocalZonePinTest, AChangeOfTheSystemsSettingIsFollowedAsItHappens)
{
    if (!QFileInfo::exists(QStringLiteral("/usr/share/zoneinfo/Asia/Kathmandu")))
        GTEST_SKIP() << "no zone folder here";
    QTemporaryDir etc;
    const QString link = etc.filePath(QStringLiteral("localtime"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/Europe/Berlin"), link));
    // The source reads a temporary link, so the test does not depend on the machine's real
    // setting.
    LocalZonePin::pinAtStartup([link] { return LocalZonePin::systemZone(link); });
    ASSERT_STREQ(std::getenv("TZ"), "Europe/Berlin");
    // Following lasts as long as the returned object lives.
    const std::unique_ptr<QObject> watch = LocalZonePin::watchSystemSetting(link);

    // Set as the system's tools set it: a new link renamed over the old one.
    const auto setZone = [&](const QString& zone) {
        const QString next = etc.filePath(QStringLiteral("localtime.new"));
        ASSERT_TRUE(QFile::link(QStringLiteral("/usr/share/zoneinfo/") + zone, next));
        // rename swaps the link in one step, so the watcher must notice a replacement of the
        // watched path, not just an edit.
        ASSERT_EQ(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(link).constData()), 0);
    };
    setZone(QStringLiteral("Asia/Kathmandu"));
    // becomes keeps checking until the offset matches, giving the watcher time to react.
    ASSERT_TRUE(test::becomes([] { return summerOffsetHours(); }, 5.75));
    EXPECT_STREQ(std::getenv("TZ"), "Asia/Kathmandu");
    setZone(QStringLiteral("America/Sao_Paulo"));
    ASSERT_TRUE(test::becomes([] { return summerOffsetHours(); }, -3.0));
}

TEST_F(LocalZonePinTest, ProgramsStartedGetTheEnvironmentTheUserGave)
{
    zone_ = "Europe/Berlin";
    LocalZonePin::pinAtStartup(source_);
    ASSERT_TRUE(LocalZonePin::pinned());
    // TZ that the pin set itself is kept out of the environment handed to started programs.
    EXPECT_FALSE(LocalZonePin::userEnvironment().contains(QStringLiteral("TZ")));

    ::setenv("TZ", "Asia/Seoul", 1);
    LocalZonePin::pinAtStartup(source_);
    // A TZ the user set is passed on unchanged.
    EXPECT_EQ(LocalZonePin::userEnvironment().value(QStringLiteral("TZ")), QStringLiteral("Asia/Seoul"));
}
