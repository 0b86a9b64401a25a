/*
 * Tests PrefsController's eight preferences: their defaults before and after load, how load parses
 * stored text, falling back per field on values it can't read, and the order in which setters
 * notify and write. Most tests use an in-memory store with switches that fail reads or writes; the
 * last one round-trips through a settings file in a temporary folder to check that a later
 * controller reads what an earlier one wrote.
 */
#include "state/prefs_controller.h"

#include "core/platform/memory_preferences_store.h"
#include "core/platform/settings_preferences_store.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using quorin::EntrySort;
using quorin::MemoryPreferencesStore;
using quorin::PreferencesException;
using quorin::PrefsController;
using quorin::test::await;

namespace {

// Snapshot of every preference, compared as a whole so one assertion covers all eight getters.
struct Fields
{
    bool hideGuide;
    int autoLockMinutes;
    EntrySort memoSort;
    bool memoGrid;
    EntrySort archiveSort;
    bool archiveGrid;
    bool lunarCalendar;
    bool zorrelAutoStart;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const PrefsController& prefs)
{
    return {prefs.hideGuide(),   prefs.autoLockMinutes(), prefs.memoSort(),      prefs.memoGrid(),
            prefs.archiveSort(), prefs.archiveGrid(),     prefs.lunarCalendar(), prefs.zorrelAutoStart()};
}

// Defaults in Fields order: guide shown, auto-lock 5 minutes, both sorts updatedDesc, memo list
// not in grid, archive in grid, lunar calendar on, zorrelAutoStart off.
const Fields freshInstall{false, 5, EntrySort::updatedDesc, false, EntrySort::updatedDesc, true, true, false};

} // namespace

TEST(PrefsControllerTest, FreshInstallReadsTheDefaultsAndNotifiesOnce)
{
    auto store = std::make_shared<MemoryPreferencesStore>();
    PrefsController prefs(store);
    EXPECT_EQ(fieldsOf(prefs), freshInstall) << "before loading";

    QSignalSpy changed(&prefs, &PrefsController::changed);
    await(prefs.load());
    EXPECT_EQ(fieldsOf(prefs), freshInstall);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(store->values().isEmpty()) << "loading writes nothing";
}

TEST(PrefsControllerTest, LoadReadsStoredValuesAsTheFileKeepsThem)
{
    // The INI file keeps every value as text.
    auto store = std::make_shared<MemoryPreferencesStore>();
    store->setValue("quorin_hide_guide", "true");
    store->setValue("quorin_auto_lock_min", "-1");
    store->setValue("quorin_memo_sort", "2");
    store->setValue("quorin_memo_grid", "true");
    store->setValue("quorin_archive_sort", "3");
    store->setValue("quorin_archive_grid", "false");
    store->setValue("quorin_lunar_calendar", "false");
    store->setValue("quorin_zorrel_autostart", "true");
    PrefsController prefs(store);
    await(prefs.load());
    // Sort values are read as enum positions, "2" as titleAsc and "3" as titleDesc, and a negative
    // auto-lock such as -1 is kept as is.
    EXPECT_EQ(fieldsOf(prefs), (Fields{true, -1, EntrySort::titleAsc, true, EntrySort::titleDesc, false, false, true}));
}

TEST(PrefsControllerTest, StoredSortPositionsOutsideTheEnumerationReadAsNewestFirst)
{
    struct Case
    {
        QVariant stored;
        EntrySort read;
    };
    // Positions 1 to 3 map to their sort; -1, 4, 7, non-numeric text and "2.0", which is not
    // integer text, all read as updatedDesc. Each value is stored under both sort keys so memo and
    // archive parsing are checked alike.
    const Case cases[] = {
        {7, EntrySort::updatedDesc},   {"7", EntrySort::updatedDesc}, {-1, EntrySort::updatedDesc},
        {4, EntrySort::updatedDesc},   {1, EntrySort::updatedAsc},    {"3", EntrySort::titleDesc},
        {"x", EntrySort::updatedDesc}, {"2.0", EntrySort::updatedDesc},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<MemoryPreferencesStore>();
        store->setValue("quorin_memo_sort", c.stored);
        store->setValue("quorin_archive_sort", c.stored);
        PrefsController prefs(store);
        await(prefs.load());
        EXPECT_EQ(prefs.memoSort(), c.read) << c.stored.toString().toStdString();
        EXPECT_EQ(prefs.archiveSort(), c.read) << c.stored.toString().toStdString();
    }
}

// "yes" is not read as a boolean and "five" not as an integer, so those two keep their defaults
// true and 5, while the readable hide_guide value still applies.
TEST(PrefsControllerTest, AValueOfTheWrongTypeFallsBackToItsDefaultOnly)
{
    auto store = std::make_shared<MemoryPreferencesStore>();
    store->setValue("quorin_archive_grid", "yes");
    store->setValue("quorin_auto_lock_min", "five");
    store->setValue("quorin_hide_guide", "true");
    PrefsController prefs(store);
    await(prefs.load());
    EXPECT_TRUE(prefs.archiveGrid());
    EXPECT_EQ(prefs.autoLockMinutes(), 5);
    EXPECT_TRUE(prefs.hideGuide());
}

TEST(PrefsControllerTest, EachSetterNotifiesWithTheNewValueBeforeItIsWritten)
{
    struct Case
    {
        const char* key;
        std::function<QCoro::Task<>(PrefsController&)> set;
        std::function<bool(const PrefsController&)> shows;
        QVariant stored;
    };
    // Each case: the key, a setter call, a check the getter must pass during notification, and the
    // value then expected in the store; sorts are stored as positions, e.g. titleDesc as 3 and
    // updatedAsc as 1.
    const Case cases[] = {
        {"quorin_hide_guide", [](auto& p) { return p.setHideGuide(true); },
         [](const auto& p) { return p.hideGuide(); }, true},
        {"quorin_auto_lock_min", [](auto& p) { return p.setAutoLockMinutes(0); },
         [](const auto& p) { return p.autoLockMinutes() == 0; }, 0},
        {"quorin_memo_sort", [](auto& p) { return p.setMemoSort(EntrySort::titleDesc); },
         [](const auto& p) { return p.memoSort() == EntrySort::titleDesc && p.memoSortPosition() == 3; }, 3},
        {"quorin_memo_grid", [](auto& p) { return p.setMemoGrid(true); },
         [](const auto& p) { return p.memoGrid(); }, true},
        {"quorin_archive_sort", [](auto& p) { return p.setArchiveSort(EntrySort::updatedAsc); },
         [](const auto& p) { return p.archiveSort() == EntrySort::updatedAsc; }, 1},
        {"quorin_archive_grid", [](auto& p) { return p.setArchiveGrid(false); },
         [](const auto& p) { return !p.archiveGrid(); }, false},
        {"quorin_lunar_calendar", [](auto& p) { return p.setLunarCalendar(false); },
         [](const auto& p) { return !p.lunarCalendar(); }, false},
        {"quorin_zorrel_autostart", [](auto& p) { return p.setZorrelAutoStart(true); },
         [](const auto& p) { return p.zorrelAutoStart(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto store = std::make_shared<MemoryPreferencesStore>();
        PrefsController prefs(store);
        await(prefs.load());
        int notified = 0;
        // Runs inside the setter: the getter already shows the new value while the key is still
        // absent from the store.
        QObject::connect(&prefs, &PrefsController::changed, [&] {
            ++notified;
            EXPECT_TRUE(c.shows(prefs));
            EXPECT_FALSE(store->values().contains(c.key)) << "written before listeners were told";
        });
        await(c.set(prefs));
        EXPECT_EQ(notified, 1);
        EXPECT_EQ(store->values().value(c.key), c.stored);
        // load left the store empty, so one key proves the setter wrote nothing but its own
        // preference.
        EXPECT_EQ(store->values().size(), 1) << "only its own key";
    }
}

TEST(PrefsControllerTest, AFailedWriteFailsTheSetterAfterTheNewValueIsShown)
{
    auto store = std::make_shared<MemoryPreferencesStore>();
    PrefsController prefs(store);
    QSignalSpy changed(&prefs, &PrefsController::changed);
    store->setFailWrites(true);
    // The write fails, but the new value was already applied and announced once before the
    // exception.
    EXPECT_THROW(await(prefs.setAutoLockMinutes(15)), PreferencesException);
    EXPECT_EQ(prefs.autoLockMinutes(), 15);
    EXPECT_EQ(changed.count(), 1);
}

TEST(PrefsControllerTest, AFailedLoadChangesNothing)
{
    auto store = std::make_shared<MemoryPreferencesStore>();
    store->setValue("quorin_hide_guide", true);
    store->setFailReads(true);
    PrefsController prefs(store);
    QSignalSpy changed(&prefs, &PrefsController::changed);
    // With reads failing, load throws before applying anything: the stored hide_guide value is
    // ignored, defaults stay and changed never fires.
    EXPECT_THROW(await(prefs.load()), PreferencesException);
    EXPECT_EQ(fieldsOf(prefs), freshInstall);
    EXPECT_EQ(changed.count(), 0);
}

TEST(PrefsControllerTest, ValuesSetInOneRunAreReadAtTheNextStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("quorin.conf");
    {
        PrefsController prefs(std::make_shared<quorin::SettingsPreferencesStore>(file));
        await(prefs.load());
        await(prefs.setMemoSort(EntrySort::titleAsc));
        await(prefs.setArchiveGrid(false));
        await(prefs.setAutoLockMinutes(-1));
    }
    PrefsController next(std::make_shared<quorin::SettingsPreferencesStore>(file));
    await(next.load());
    // The three values set earlier come back and every other field reads its default.
    EXPECT_EQ(fieldsOf(next), (Fields{false, -1, EntrySort::titleAsc, false, EntrySort::updatedDesc, false, true, false}));
}
