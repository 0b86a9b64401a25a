/*
 * Builds the Archive tab's rows from a shared snapshot of the vault's archive entries. rebuild
 * copies the vault's list (an empty one when no vault is open) and applyQuery narrows it:
 * entryQueryOrder orders it and applies the query's category, tag, text and sort, the type filter
 * keeps only the entries of the chosen type, and applyRows gives rows_ the surviving indices.
 * setQuery reuses the snapshot rows_ already holds, so a query change does not read the vault
 * again. data works out each row's type, category name, tags and date text on every call.
 */
#include "features/archive/archive_list_model.h"

#include "core/util/entry_query.h"
#include "core/util/hashtags.h"
#include "features/record_lists/search_marks.h"
#include "l10n/app_localizations.h"
#include "l10n/localized_dates.h"
#include "state/vault_controller.h"

namespace quorin {

ArchiveListModel::ArchiveListModel(QObject* parent) : RecordListModel(parent)
{
    // The dates follow the interface language.
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this, [this] {
        // An empty list is skipped because index(count() - 1) would be index(-1). Only
        // UpdatedTextRole is named because the date text is the only role that depends on the
        // language.
        if (count() > 0)
            Q_EMIT dataChanged(index(0), index(count() - 1), {UpdatedTextRole});
    });
}

ArchiveListModel::~ArchiveListModel() = default;

// Attachments are checked in order, and the first one whose lowercased extension is known decides.
// For example "notes.txt" and then "scan.PNG" gives txt (skipped) and then png, so Image. No
// attachments, or none with a known extension, gives Doc.
ArchiveListModel::Cat ArchiveListModel::categoryOf(const ArchiveEntry& item)
{
    for (const Attachment& attachment : item.attachments) {
        const QString ext = attachment.ext.toLower();
        if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg") || ext == QLatin1String("png"))
            return Cat::Image;
        if (ext == QLatin1String("pdf"))
            return Cat::Doc;
        if (ext == QLatin1String("zip") || ext == QLatin1String("rar"))
            return Cat::Archive;
    }
    return Cat::Doc;
}

void ArchiveListModel::setVault(VaultController* vault)
{
    // Cuts every connection from the old vault's signals to this model, so its changes stop
    // triggering rebuilds.
    if (vault_)
        vault_->disconnect(this);
    vault_ = vault;
    if (vault_)
        watch(vault_.data(), &VaultController::changed);
    // Runs even when the vault is null, so the rows become empty.
    rebuild();
}

void ArchiveListModel::setQuery(Query query)
{
    query_ = std::move(query);
    // A keystroke queries the items of the last notification again.
    if (rows_.snapshot())
        applyQuery(rows_.snapshot());
    else
        rebuild();
}

void ArchiveListModel::rebuild()
{
    applyQuery(std::make_shared<const QList<ArchiveEntry>>(
        vault_ && vault_->isOpen() ? vault_->vault().archives : QList<ArchiveEntry>()));
}

void ArchiveListModel::applyQuery(std::shared_ptr<const QList<ArchiveEntry>> snapshot)
{
    // Each accessor gives entryQueryOrder one field of an entry. The result is indices into the
    // snapshot, in display order, and those indices are used with (*snapshot)[i] below.
    const std::vector<qsizetype> order = entryQueryOrder(
        *snapshot, [](const ArchiveEntry& e) -> const QString& { return e.title; },
        [](const ArchiveEntry& e) -> const QString& { return e.description; },
        [](const ArchiveEntry& e) -> const std::optional<QString>& { return e.categoryId; },
        [](const ArchiveEntry& e) -> const QDateTime& { return e.updatedAt; }, query_.categoryFilter,
        query_.tagFilter, query_.text, query_.sort);
    const auto ofType = [this](const ArchiveEntry& item) {
        return query_.type == Cat::All || categoryOf(item) == query_.type;
    };
    std::vector<qsizetype> listed;
    listed.reserve(order.size());
    // The type filter runs after ordering, so the kept indices stay in the query's order.
    for (const qsizetype i : order) {
        if (ofType((*snapshot)[i]))
            listed.push_back(i);
    }
    // Counted over the whole snapshot, not over order, so the search and the tag and category
    // filters do not affect it. For example, 10 entries with 4 images under the Image filter and a
    // search that matches 1 give a typeCount of 4 and a count() of 1.
    typeCount_ = static_cast<int>(std::count_if(snapshot->begin(), snapshot->end(), ofType));
    // The entry id is each row's key.
    applyRows(rows_, std::move(snapshot), listed, [](const ArchiveEntry& e) -> const QString& { return e.id; });
    // Rows that stayed in place still show a new category name or search marks.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1), {TitleMarkedRole, CategoryNameRole});
}

QString ArchiveListModel::marked(const QString& text) const
{
    return markSearchMatches(text, query_.text);
}

QVariant ArchiveListModel::data(const QModelIndex& index, int role) const
{
    // Roles below FirstOwnRole belong to the base model.
    if (role < FirstOwnRole)
        return RecordListModel::data(index, role);
    // Rejects an invalid index or a child index before rows_.at reads the row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ArchiveEntry& item = rows_.at(index.row());
    switch (role) {
    case TitleRole:
        return item.title;
    case TitleMarkedRole:
        return marked(item.title);
    case TypeRole:
        return QVariant::fromValue(categoryOf(item));
    case CategoryNameRole: {
        // vault_ is a QPointer and is null once the controller is gone, so the name is then empty.
        const std::optional<MemoCategory> category = vault_ ? vault_->categoryById(item.categoryId) : std::nullopt;
        return category ? category->name : QString();
    }
    case TagsRole:
        return parseHashtags(item.description);
    case AttachmentCountRole:
        return static_cast<int>(item.attachments.size());
    case UpdatedTextRole:
        // The "Md" skeleton is formatted in the current interface language, so a languageChanged
        // signal must refresh this role.
        return LocalizedDates::format(item.updatedAt, QStringLiteral("Md"), AppLocalizations::instance()->language());
    default:
        return {};
    }
}

QHash<int, QByteArray> ArchiveListModel::roleNames() const
{
    // Starts from the base model's names so that its roles keep working in QML.
    QHash<int, QByteArray> names = RecordListModel::roleNames();
    names.insert({{TitleRole, "title"},
                  {TitleMarkedRole, "titleMarked"},
                  {TypeRole, "type"},
                  {CategoryNameRole, "categoryName"},
                  {TagsRole, "tags"},
                  {AttachmentCountRole, "attachmentCount"},
                  {UpdatedTextRole, "updatedText"}});
    return names;
}

} // namespace quorin
