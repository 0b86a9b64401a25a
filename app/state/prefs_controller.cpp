/*
 * Holds the display and behaviour settings as plain fields, read from the preferences store by
 * load and written back one key per setter. load reads all eight keys into locals before assigning
 * any field. Every setter goes through assignAndStore, which takes the in-memory value and the
 * value to store separately. Sort orders are stored as the EntrySort's integer position and
 * decoded by entrySortAt, so a stored number out of range cannot become an invalid enum.
 */
#include "state/prefs_controller.h"

namespace quorin {

PrefsController::PrefsController(std::shared_ptr<PreferencesStore> store, QObject* parent)
    : QObject(parent)
    , store_(std::move(store))
{
}

EntrySort PrefsController::entrySortAt(int position)
{
    // The valid range is the span from updatedDesc to titleDesc, taken as contiguous; a stored 99
    // or -1 reads as updatedDesc.
    if (position < static_cast<int>(EntrySort::updatedDesc) || position > static_cast<int>(EntrySort::titleDesc))
        return EntrySort::updatedDesc;
    return static_cast<EntrySort>(position);
}

QCoro::Task<> PrefsController::load()
{
    const PreferencesStore& store = *store_;
    const auto key = [](const char* name) { return QString::fromLatin1(name); };
    // Read everything first, so that a failing store changes nothing.
    const bool hideGuide = store.boolValue(key(hideGuideKey)).value_or(false);
    // Absent keys take the same values the fields start with (5 minutes, archive grid and lunar
    // labels on, the others off).
    const int autoLockMinutes = store.intValue(key(autoLockMinutesKey)).value_or(5);
    const EntrySort memoSort = entrySortAt(store.intValue(key(memoSortKey)).value_or(0));
    const bool memoGrid = store.boolValue(key(memoGridKey)).value_or(false);
    const EntrySort archiveSort = entrySortAt(store.intValue(key(archiveSortKey)).value_or(0));
    const bool archiveGrid = store.boolValue(key(archiveGridKey)).value_or(true);
    const bool lunarCalendar = store.boolValue(key(lunarCalendarKey)).value_or(true);
    const bool zorrelAutoStart = store.boolValue(key(zorrelAutoStartKey)).value_or(false);

    hideGuide_ = hideGuide;
    autoLockMinutes_ = autoLockMinutes;
    memoSort_ = memoSort;
    memoGrid_ = memoGrid;
    archiveSort_ = archiveSort;
    archiveGrid_ = archiveGrid;
    lunarCalendar_ = lunarCalendar;
    zorrelAutoStart_ = zorrelAutoStart;
    emit changed();
    co_return;
}

// field receives value while stored is what the store gets, so the sort setters can keep the enum
// in memory and write its int position.
template <typename T>
QCoro::Task<> PrefsController::assignAndStore(T& field, T value, const char* key, QVariant stored)
{
    field = value;
    emit changed();
    store_->setValue(QString::fromLatin1(key), stored);
    co_return;
}

QCoro::Task<> PrefsController::setHideGuide(bool value)
{
    // The setters return assignAndStore's task directly; the field it refers to belongs to this
    // controller, which must outlive the task.
    return assignAndStore(hideGuide_, value, hideGuideKey, value);
}

QCoro::Task<> PrefsController::setAutoLockMinutes(int value)
{
    return assignAndStore(autoLockMinutes_, value, autoLockMinutesKey, value);
}

QCoro::Task<> PrefsController::setMemoSort(EntrySort value)
{
    // Written as the int position, the form load decodes through entrySortAt.
    return assignAndStore(memoSort_, value, memoSortKey, static_cast<int>(value));
}

QCoro::Task<> PrefsController::setMemoGrid(bool value)
{
    return assignAndStore(memoGrid_, value, memoGridKey, value);
}

QCoro::Task<> PrefsController::setArchiveSort(EntrySort value)
{
    return assignAndStore(archiveSort_, value, archiveSortKey, static_cast<int>(value));
}

QCoro::Task<> PrefsController::setArchiveGrid(bool value)
{
    return assignAndStore(archiveGrid_, value, archiveGridKey, value);
}

QCoro::Task<> PrefsController::setLunarCalendar(bool value)
{
    return assignAndStore(lunarCalendar_, value, lunarCalendarKey, value);
}

// After a failed write the in-memory value and the store disagree until the next load, which
// brings back the stored one.
QCoro::Task<> PrefsController::setZorrelAutoStart(bool value)
{
    return assignAndStore(zorrelAutoStart_, value, zorrelAutoStartKey, value);
}

} // namespace quorin
