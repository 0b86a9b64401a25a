#pragma once

// The user's display and behaviour settings, kept in the preferences store.

#include "core/platform/preferences_store.h"
#include "core/util/entry_sort.h"

#include <QObject>
#include <QCoroTask>

#include <memory>

namespace quorin {

class PrefsController : public QObject
{
    Q_OBJECT
    /// Hides the home shell's guide bubbles and "NEW" badges.
    Q_PROPERTY(bool hideGuide READ hideGuide NOTIFY changed)
    /// -1 never, 0 at once when the application goes to the background, N minutes away.
    Q_PROPERTY(int autoLockMinutes READ autoLockMinutes NOTIFY changed)
    /// The memo list's EntrySort, by position.
    Q_PROPERTY(int memoSort READ memoSortPosition NOTIFY changed)
    /// The memo list shows a grid.
    Q_PROPERTY(bool memoGrid READ memoGrid NOTIFY changed)
    /// The archive list's EntrySort, by position.
    Q_PROPERTY(int archiveSort READ archiveSortPosition NOTIFY changed)
    /// The archive list shows a grid.
    Q_PROPERTY(bool archiveGrid READ archiveGrid NOTIFY changed)
    /// The schedule calendar shows lunar day labels.
    Q_PROPERTY(bool lunarCalendar READ lunarCalendar NOTIFY changed)
    /// The browser-vault server starts with the application.
    Q_PROPERTY(bool zorrelAutoStart READ zorrelAutoStart NOTIFY changed)

public:
    static constexpr const char* hideGuideKey = "quorin_hide_guide";
    static constexpr const char* autoLockMinutesKey = "quorin_auto_lock_min";
    static constexpr const char* memoSortKey = "quorin_memo_sort";
    static constexpr const char* memoGridKey = "quorin_memo_grid";
    static constexpr const char* archiveSortKey = "quorin_archive_sort";
    static constexpr const char* archiveGridKey = "quorin_archive_grid";
    static constexpr const char* lunarCalendarKey = "quorin_lunar_calendar";
    static constexpr const char* zorrelAutoStartKey = "quorin_zorrel_autostart";

    explicit PrefsController(std::shared_ptr<PreferencesStore> store, QObject* parent = nullptr);

    /// Reads every stored value (defaults for absent keys), then notifies once. A store failure
    /// propagates and leaves the fields as they were.
    QCoro::Task<> load();

    // Each setter assigns, notifies, then writes; a failed write propagates after the screens
    // already show the new value.
    QCoro::Task<> setHideGuide(bool value);
    QCoro::Task<> setAutoLockMinutes(int value);
    QCoro::Task<> setMemoSort(EntrySort value);
    QCoro::Task<> setMemoGrid(bool value);
    QCoro::Task<> setArchiveSort(EntrySort value);
    QCoro::Task<> setArchiveGrid(bool value);
    QCoro::Task<> setLunarCalendar(bool value);
    QCoro::Task<> setZorrelAutoStart(bool value);

    [[nodiscard]] bool hideGuide() const { return hideGuide_; }
    [[nodiscard]] int autoLockMinutes() const { return autoLockMinutes_; }
    [[nodiscard]] EntrySort memoSort() const { return memoSort_; }
    [[nodiscard]] bool memoGrid() const { return memoGrid_; }
    [[nodiscard]] EntrySort archiveSort() const { return archiveSort_; }
    [[nodiscard]] bool archiveGrid() const { return archiveGrid_; }
    [[nodiscard]] bool lunarCalendar() const { return lunarCalendar_; }
    [[nodiscard]] bool zorrelAutoStart() const { return zorrelAutoStart_; }

    [[nodiscard]] int memoSortPosition() const { return static_cast<int>(memoSort_); }
    [[nodiscard]] int archiveSortPosition() const { return static_cast<int>(archiveSort_); }

    /// The sort stored at a position; a number outside the enumeration reads as updatedDesc.
    [[nodiscard]] static EntrySort entrySortAt(int position);

signals:
    void changed();

private:
    template <typename T>
    QCoro::Task<> assignAndStore(T& field, T value, const char* key, QVariant stored);

    std::shared_ptr<PreferencesStore> store_;
    bool hideGuide_ = false;
    int autoLockMinutes_ = 5;
    EntrySort memoSort_ = EntrySort::updatedDesc;
    bool memoGrid_ = false;
    EntrySort archiveSort_ = EntrySort::updatedDesc;
    bool archiveGrid_ = true;
    bool lunarCalendar_ = true;
    bool zorrelAutoStart_ = false;
};

} // namespace quorin
