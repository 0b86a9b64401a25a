/*
 * Drives the Archive tab on top of RecordListScreenState. It owns the row model and the type
 * filter, and each requery packs the type filter, the search text, the stored sort and the tag and
 * category filters into one Query for the model. Sort and grid are read from preferences and fall
 * back to defaults when no preferences are attached.
 */
#include "features/archive/archive_list_screen_state.h"

#include "state/prefs_controller.h"
#include "state/vault_controller.h"

namespace quorin {

ArchiveListScreenState::ArchiveListScreenState(QObject* parent)
    : RecordListScreenState(
          {.editorUrl = archiveEditorUrl, .idProperty = "itemId", .prefsFailedText = "archiveList.prefsFailed"}, parent)
{
    // Rebuilds that come from vault notifications also refresh countText, not only those started
    // by requery.
    connect(&model_, &ArchiveListModel::rebuilt, this, &ArchiveListScreenState::countsChanged);
}

ArchiveListScreenState::~ArchiveListScreenState() = default;

int ArchiveListScreenState::sort() const
{
    return prefs_ ? prefs_->archiveSortPosition() : 0;
}

bool ArchiveListScreenState::grid() const
{
    // Grid view is the default when no preferences are attached.
    return !prefs_ || prefs_->archiveGrid();
}

QString ArchiveListScreenState::countText() const
{
    // A query of only spaces counts as empty, so it shows the type's total rather than a results
    // count.
    if (!query().trimmed().isEmpty())
        return qtTrId("archiveList.count.results").arg(model_.count());
    return qtTrId("archiveList.count.total").arg(model_.typeCount());
}

void ArchiveListScreenState::setTypeFilter(Cat type)
{
    // An unchanged value skips both the signal and the requery.
    if (type == typeFilter_)
        return;
    typeFilter_ = type;
    Q_EMIT typeFilterChanged();
    requery();
}

void ArchiveListScreenState::requery()
{
    model_.setQuery(ArchiveListModel::Query{.type = typeFilter_,
                                            .text = query(),
                                            .sort = prefs_ ? prefs_->archiveSort() : EntrySort::updatedDesc,
                                            .tagFilter = tagFilterValue(),
                                            .categoryFilter = categoryFilterValue()});
    // setQuery rebuilds the rows synchronously, so the counts are already new when this signal is
    // emitted.
    Q_EMIT countsChanged();
}

void ArchiveListScreenState::attachModel(VaultController* vault)
{
    model_.setVault(vault);
}

bool ArchiveListScreenState::recordExists(const QString& id) const
{
    return vault_ && vault_->archiveById(id).has_value();
}

QCoro::Task<> ArchiveListScreenState::storeSort(EntrySort sort)
{
    return prefs_->setArchiveSort(sort);
}

QCoro::Task<> ArchiveListScreenState::storeGrid(bool grid)
{
    return prefs_->setArchiveGrid(grid);
}

} // namespace quorin
