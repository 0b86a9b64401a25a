/*
 * Holds the list logic shared by record tabs: the search text, the tag and category filters, the
 * side pane's selection, and pushing the editor as a page. A subclass supplies the model, requery,
 * recordExists and the preference writes. useObjects wires the services together: vault changes
 * refresh the categories and the detail, and preference changes requery. Each setter returns early
 * when nothing changed; otherwise it emits its signal and then requeries.
 */
#include "features/record_lists/record_list_screen_state.h"

#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "state/prefs_controller.h"
#include "state/vault_controller.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

namespace quorin {

namespace {

// The list already shows the new value; a failed write of it must not pass unnoticed.
QCoro::Task<> reportFailure(QCoro::Task<> write, const char* failedText)
{
    // A failing write is reported in a snack bar, but the value the list already shows is not
    // rolled back.
    try {
        co_await std::move(write);
    } catch (const std::exception& failure) {
        SnackBarService::instance()->show(qtTrId(failedText).arg(FailureMessages::describe(failure)));
    }
}

} // namespace

// The editor URL starts from the kind and can later be replaced through setEditorUrl.
RecordListScreenState::RecordListScreenState(Kind kind, QObject* parent)
    : ScreenState(parent), kind_(kind), editorUrl_(QString::fromLatin1(kind.editorUrl))
{
    // The count line is made here, not in QML: a language switch must make it again.
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this,
            &RecordListScreenState::countsChanged);
}

RecordListScreenState::~RecordListScreenState() = default;

void RecordListScreenState::readServices(const ScreenServices& services)
{
    useObjects(services.get<VaultController>(), services.get<PrefsController>(), services.get<NavigationService>());
}

void RecordListScreenState::useObjects(VaultController* vault, PrefsController* prefs, NavigationService* navigation)
{
    // Disconnecting first means a second call to useObjects does not stack duplicate connections.
    if (vault_)
        vault_->disconnect(this);
    if (prefs_)
        prefs_->disconnect(this);
    vault_ = vault;
    prefs_ = prefs;
    navigation_ = navigation;
    if (vault_)
        connect(vault_, &VaultController::changed, this, &RecordListScreenState::onVaultChanged);
    if (prefs_) {
        connect(prefs_, &PrefsController::changed, this, [this] {
            Q_EMIT prefsChanged();
            requery();
        });
    }
    // The model gets the new vault before requery, so the first query already reads from it.
    attachModel(vault_);
    requery();
    onVaultChanged();
    Q_EMIT prefsChanged();
}

QVariant RecordListScreenState::categoryFilter() const
{
    // No filter gives an invalid QVariant, which means all categories.
    return categoryFilter_ ? QVariant(*categoryFilter_) : QVariant();
}

void RecordListScreenState::setQuery(const QString& query)
{
    if (query == query_)
        return;
    query_ = query;
    Q_EMIT queryChanged();
    requery();
}

void RecordListScreenState::setTagFilter(const QString& tag)
{
    // An empty tag is ignored; only clearTagFilter removes a filter.
    if (tag.isEmpty() || tagFilter_ == tag)
        return;
    tagFilter_ = tag;
    Q_EMIT tagFilterChanged();
    requery();
}

void RecordListScreenState::clearTagFilter()
{
    if (!tagFilter_)
        return;
    tagFilter_.reset();
    Q_EMIT tagFilterChanged();
    requery();
}

void RecordListScreenState::chooseCategory(const QVariant& value)
{
    std::optional<QString> filter;
    // A null or invalid value selects all categories; any other value becomes its string id.
    if (value.isValid() && !value.isNull())
        filter = value.toString();
    if (filter == categoryFilter_)
        return;
    categoryFilter_ = std::move(filter);
    Q_EMIT categoryFilterChanged();
    requery();
}

void RecordListScreenState::storePreference(QCoro::Task<> write)
{
    start(reportFailure(std::move(write), kind_.prefsFailedText));
}

void RecordListScreenState::chooseSort(int position)
{
    // The position becomes an EntrySort through entrySortAt. The list then follows the
    // preference's change notification.
    if (prefs_)
        storePreference(storeSort(PrefsController::entrySortAt(position)));
}

void RecordListScreenState::chooseGrid(bool grid)
{
    if (prefs_)
        storePreference(storeGrid(grid));
}

void RecordListScreenState::onVaultChanged()
{
    refreshCategories();
    refreshDetail();
}

void RecordListScreenState::refreshCategories()
{
    QVariantList fresh;
    if (vault_ && vault_->isOpen()) {
        for (const MemoCategory& category : vault_->categories())
            fresh.append(QVariantMap{{QStringLiteral("id"), category.id}, {QStringLiteral("name"), category.name}});
    }
    // Compares the whole id and name list, so categoriesChanged fires only on a real change.
    if (fresh == categories_)
        return;
    categories_ = std::move(fresh);
    Q_EMIT categoriesChanged();
}

void RecordListScreenState::refreshDetail()
{
    // The detail exists only with a non-empty selection, an open vault and a record the subclass
    // still finds.
    const bool exists = !selectedId_.isEmpty() && vault_ && vault_->isOpen() && recordExists(selectedId_);
    if (exists == selectedExists_)
        return;
    selectedExists_ = exists;
    Q_EMIT detailChanged();
}

QVariantMap RecordListScreenState::editorProperties(const QString& id) const
{
    // Only an existing record gets the search text as its highlight; a new editor gets "".
    return {{QString::fromLatin1(kind_.idProperty), id},
            {QStringLiteral("highlight"), id.isEmpty() ? QString() : query_}};
}

void RecordListScreenState::open(const QString& id, bool twoPanes)
{
    // An empty id opens nothing; new records go through openNew.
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

void RecordListScreenState::openNew(bool wide)
{
    // A wide layout shows the new editor in the pane: the selection is cleared and creatingNew_ is
    // set.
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

void RecordListScreenState::setEditorUrl(const QUrl& url)
{
    if (url == editorUrl_)
        return;
    editorUrl_ = url;
    Q_EMIT editorUrlChanged();
}

void RecordListScreenState::clearSelection()
{
    // When nothing is selected and nothing is being created, no signal fires.
    if (selectedId_.isEmpty() && !creatingNew_)
        return;
    selectedId_.clear();
    creatingNew_ = false;
    Q_EMIT selectionChanged();
    refreshDetail();
}

} // namespace quorin
