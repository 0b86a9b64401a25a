#include "features/archive/archive_list_screen_state.h"

#include "state/prefs_controller.h"
#include "state/vault_controller.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QVariantMap>

namespace quorin {

ArchiveListScreenState::ArchiveListScreenState(QObject* parent) : ScreenState(parent)
{
    connect(&model_, &ArchiveListModel::rebuilt, this, &ArchiveListScreenState::countsChanged);
}

ArchiveListScreenState::~ArchiveListScreenState() = default;

void ArchiveListScreenState::readServices(const ScreenServices& services)
{
    useObjects(services.get<VaultController>(), services.get<PrefsController>(), services.get<NavigationService>());
}

void ArchiveListScreenState::useObjects(VaultController* vault, PrefsController* prefs, NavigationService* navigation)
{
    if (vault_)
        vault_->disconnect(this);
    if (prefs_)
        prefs_->disconnect(this);
    vault_ = vault;
    prefs_ = prefs;
    navigation_ = navigation;
    if (vault_)
        connect(vault_, &VaultController::changed, this, &ArchiveListScreenState::onVaultChanged);
    if (prefs_) {
        connect(prefs_, &PrefsController::changed, this, [this] {
            Q_EMIT prefsChanged();
            requery();
        });
    }
    model_.setVault(vault_);
    requery();
    onVaultChanged();
    Q_EMIT prefsChanged();
}

QVariant ArchiveListScreenState::categoryFilter() const
{
    return categoryFilter_ ? QVariant(*categoryFilter_) : QVariant();
}

int ArchiveListScreenState::sort() const
{
    return prefs_ ? prefs_->archiveSortPosition() : 0;
}

bool ArchiveListScreenState::grid() const
{
    return !prefs_ || prefs_->archiveGrid();
}

QString ArchiveListScreenState::countText() const
{
    if (!query_.trimmed().isEmpty())
        return qtTrId("archiveList.count.results").arg(model_.count());
    return qtTrId("archiveList.count.total").arg(model_.typeCount());
}

void ArchiveListScreenState::setTypeFilter(Cat type)
{
    if (type == typeFilter_)
        return;
    typeFilter_ = type;
    Q_EMIT typeFilterChanged();
    requery();
}

void ArchiveListScreenState::setQuery(const QString& query)
{
    if (query == query_)
        return;
    query_ = query;
    Q_EMIT queryChanged();
    requery();
}

void ArchiveListScreenState::setTagFilter(const QString& tag)
{
    if (tag.isEmpty() || tagFilter_ == tag)
        return;
    tagFilter_ = tag;
    Q_EMIT tagFilterChanged();
    requery();
}

void ArchiveListScreenState::clearTagFilter()
{
    if (!tagFilter_)
        return;
    tagFilter_.reset();
    Q_EMIT tagFilterChanged();
    requery();
}

void ArchiveListScreenState::chooseCategory(const QVariant& value)
{
    std::optional<QString> filter;
    if (value.isValid() && !value.isNull())
        filter = value.toString();
    if (filter == categoryFilter_)
        return;
    categoryFilter_ = std::move(filter);
    Q_EMIT categoryFilterChanged();
    requery();
}

namespace {

// The list already shows the new value; a failed write of it must not pass unnoticed.
QCoro::Task<> storePreference(QCoro::Task<> write)
{
    try {
        co_await std::move(write);
    } catch (const std::exception& failure) {
        SnackBarService::instance()->show(qtTrId("archiveList.prefsFailed").arg(QString::fromUtf8(failure.what())));
    }
}

} // namespace

void ArchiveListScreenState::chooseSort(int position)
{
    if (prefs_)
        start(storePreference(prefs_->setArchiveSort(PrefsController::entrySortAt(position))));
}

void ArchiveListScreenState::chooseGrid(bool grid)
{
    if (prefs_)
        start(storePreference(prefs_->setArchiveGrid(grid)));
}

void ArchiveListScreenState::requery()
{
    model_.setQuery(ArchiveListModel::Query{.type = typeFilter_,
                                            .text = query_,
                                            .sort = prefs_ ? prefs_->archiveSort() : EntrySort::updatedDesc,
                                            .tagFilter = tagFilter_,
                                            .categoryFilter = categoryFilter_});
    Q_EMIT countsChanged();
}

void ArchiveListScreenState::onVaultChanged()
{
    refreshCategories();
    refreshDetail();
}

void ArchiveListScreenState::refreshCategories()
{
    QVariantList fresh;
    if (vault_ && vault_->isOpen()) {
        for (const MemoCategory& category : vault_->categories())
            fresh.append(QVariantMap{{QStringLiteral("id"), category.id}, {QStringLiteral("name"), category.name}});
    }
    if (fresh == categories_)
        return;
    categories_ = std::move(fresh);
    Q_EMIT categoriesChanged();
}

void ArchiveListScreenState::refreshDetail()
{
    const bool exists = !selectedId_.isEmpty() && vault_ && vault_->isOpen() && vault_->archiveById(selectedId_);
    if (exists == selectedExists_)
        return;
    selectedExists_ = exists;
    Q_EMIT detailChanged();
}

QVariantMap ArchiveListScreenState::editorProperties(const QString& id) const
{
    return {{QStringLiteral("itemId"), id}, {QStringLiteral("highlight"), id.isEmpty() ? QString() : query_}};
}

void ArchiveListScreenState::open(const QString& id, bool twoPanes)
{
    if (id.isEmpty())
        return;
    if (twoPanes) {
        selectedId_ = id;
        creatingNew_ = false;
        Q_EMIT selectionChanged();
        refreshDetail();
        return;
    }
    // A second tap before the page covers the list opens no second editor.
    if (navigation_ && navigation_->depth() == 0)
        navigation_->push(editorUrl_, editorProperties(id));
}

void ArchiveListScreenState::openNew(bool wide)
{
    if (wide) {
        creatingNew_ = true;
        selectedId_.clear();
        Q_EMIT selectionChanged();
        refreshDetail();
        return;
    }
    if (navigation_ && navigation_->depth() == 0)
        navigation_->push(editorUrl_, editorProperties(QString()));
}

void ArchiveListScreenState::setEditorUrl(const QUrl& url)
{
    if (url == editorUrl_)
        return;
    editorUrl_ = url;
    Q_EMIT editorUrlChanged();
}

void ArchiveListScreenState::clearSelection()
{
    if (selectedId_.isEmpty() && !creatingNew_)
        return;
    selectedId_.clear();
    creatingNew_ = false;
    Q_EMIT selectionChanged();
    refreshDetail();
}

} // namespace quorin
