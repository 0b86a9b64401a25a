/*
 * Fills in the Notes-specific parts of the shared list logic: the memo model, the memo sort and
 * grid preferences, and the existence check for the side pane. requery packs the search text,
 * sort, tag filter and category filter into one MemoListQuery.
 */
#include "features/notes/memo_list_screen_state.h"

#include "state/prefs_controller.h"
#include "state/vault_controller.h"

namespace quorin {

MemoListScreenState::MemoListScreenState(QObject* parent)
    : RecordListScreenState({.editorUrl = memoEditorUrl, .idProperty = "memoId", .prefsFailedText = "notesList.prefsFailed"},
                            parent)
{
    // The model also rebuilds on vault notifications that never pass through requery, so its
    // rebuilt signal must refresh the counts as well.
    connect(&model_, &MemoListModel::rebuilt, this, &MemoListScreenState::countsChanged);
}

MemoListScreenState::~MemoListScreenState() = default;

int MemoListScreenState::sort() const
{
    // Without preferences, the sort is position 0 and the list shows as a list, not a grid.
    return prefs_ ? prefs_->memoSortPosition() : 0;
}

bool MemoListScreenState::grid() const
{
    return prefs_ && prefs_->memoGrid();
}

bool MemoListScreenState::searchActive() const
{
    return !query().trimmed().isEmpty() || tagFilterValue().has_value();
}

QString MemoListScreenState::countText() const
{
    // A query of only spaces counts as no search and shows the total. That total ignores the tag
    // and category filters.
    if (!query().trimmed().isEmpty())
        return qtTrId("notesList.count.results").arg(model_.count());
    return qtTrId("notesList.count.total").arg(model_.totalCount());
}

void MemoListScreenState::requery()
{
    model_.setQuery(MemoListQuery{.text = query(),
                                  .sort = prefs_ ? prefs_->memoSort() : EntrySort::updatedDesc,
                                  .tagFilter = tagFilterValue(),
                                  .categoryFilter = categoryFilterValue()});
    Q_EMIT countsChanged();
}

void MemoListScreenState::attachModel(VaultController* vault)
{
    model_.setVault(vault);
}

bool MemoListScreenState::recordExists(const QString& id) const
{
    return vault_ && vault_->passwordById(id).has_value();
}

QCoro::Task<> MemoListScreenState::storeSort(EntrySort sort)
{
    // Reached only through chooseSort, which has already checked prefs_.
    return prefs_->setMemoSort(sort);
}

QCoro::Task<> MemoListScreenState::storeGrid(bool grid)
{
    return prefs_->setMemoGrid(grid);
}

} // namespace quorin
