/*
 * Builds the Notes rows from the vault's memo list. rebuild wraps the vault's passwords in a
 * shared snapshot, and applyQuery runs the list query over that snapshot and keeps only the memos
 * showsInMemoList accepts. It then hands the kept indexes to applyRows, which matches rows by memo
 * id. setQuery reuses the last snapshot, so typing never rereads the vault. data works out each
 * role from the row's PasswordEntry when a view asks, so the marked texts and dates cost nothing
 * for rows that are not shown.
 */
#include "features/notes/memo_list_model.h"

#include "core/util/entry_query.h"
#include "core/util/hashtags.h"
#include "features/record_lists/search_marks.h"
#include "l10n/app_localizations.h"
#include "l10n/localized_dates.h"
#include "state/vault_controller.h"

#include <memory>

namespace quorin {

namespace {

// Turns each CR and each LF into a space, so "a\r\nb" becomes "a  b" with two spaces; tabs and
// other whitespace stay. The plain and the marked body both go through it, so the marks fall on
// the text the card shows.
QString oneLine(const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

MemoListModel::MemoListModel(QObject* parent) : RecordListModel(parent)
{
    // The dates follow the interface language.
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this, [this] {
        // A ranged dataChanged needs at least one row, because index(count() - 1) is invalid on an
        // empty model. The date role must be sent again because data formats it fresh on every
        // read.
        if (count() > 0)
            Q_EMIT dataChanged(index(0), index(count() - 1), {UpdatedTextRole});
    });
}

MemoListModel::~MemoListModel() = default;

void MemoListModel::setVault(VaultController* vault)
{
    // Cuts every link from the old vault to this model, so its notifications no longer rebuild
    // this list. vault_ is a QPointer, so a destroyed vault reads as null here.
    if (vault_)
        vault_->disconnect(this);
    vault_ = vault;
    if (vault_)
        watch(vault_.data(), &VaultController::changed);
    // Runs even for a null vault, which empties the rows and sets totalCount to 0.
    rebuild();
}

void MemoListModel::setQuery(MemoListQuery query)
{
    query_ = std::move(query);
    // A keystroke queries the memos of the last notification again; only a notification reads
    // the vault anew (a rebuild it asked for may still be pending and will come).
    if (rows_.snapshot())
        applyQuery(rows_.snapshot());
    else
        rebuild();
}

int MemoListModel::totalCount() const
{
    return totalCount_;
}

void MemoListModel::rebuild()
{
    // The vault's own list, shared rather than copied (memosForList copies every memo); the
    // query below leaves out the dated memos as memosForList would.
    applyQuery(std::make_shared<const QList<PasswordEntry>>(
        vault_ && vault_->isOpen() ? vault_->vault().passwords : QList<PasswordEntry>()));
}

void MemoListModel::applyQuery(std::shared_ptr<const QList<PasswordEntry>> snapshot)
{
    // Gives indexes into the snapshot in display order, after the category and tag filters and the
    // search. The accessors return references, so no memo field is copied.
    const std::vector<qsizetype> order = entryQueryOrder(
        *snapshot, [](const PasswordEntry& e) -> const QString& { return e.title; },
        [](const PasswordEntry& e) -> const QString& { return e.note; },
        [](const PasswordEntry& e) -> const std::optional<QString>& { return e.categoryId; },
        [](const PasswordEntry& e) -> const QDateTime& { return e.updatedAt; }, query_.categoryFilter,
        query_.tagFilter, query_.text, query_.sort);
    std::vector<qsizetype> listed;
    listed.reserve(order.size());
    // Filtering after ordering keeps the query's order for the memos that remain.
    for (const qsizetype i : order) {
        if (showsInMemoList((*snapshot)[i]))
            listed.push_back(i);
    }
    // Counts the whole snapshot, ignoring the filters and the search but not showsInMemoList. For
    // example, 10 memos with 3 left out by showsInMemoList and a search matching 2 give totalCount
    // 7 and count() 2.
    int total = 0;
    for (const PasswordEntry& memo : *snapshot)
        total += showsInMemoList(memo) ? 1 : 0;
    totalCount_ = total;
    applyRows(rows_, std::move(snapshot), listed, [](const PasswordEntry& e) -> const QString& { return e.id; });
    // Rows that stayed in place still show a new category name or search marks.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1),
                           {TitleMarkedRole, NoteMarkedRole, CategoryNameRole});
}

QString MemoListModel::marked(const QString& text) const
{
    return markSearchMatches(text, query_.text);
}

QVariant MemoListModel::data(const QModelIndex& index, int role) const
{
    // Roles below FirstOwnRole belong to the base model.
    if (role < FirstOwnRole)
        return RecordListModel::data(index, role);
    // Checks the row range before rows_.at, so a stale index returns an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PasswordEntry& memo = rows_.at(index.row());
    switch (role) {
    case TitleRole:
        return memo.title;
    case NoteRole:
        return oneLine(memo.note);
    case TitleMarkedRole:
        return marked(memo.title);
    case NoteMarkedRole:
        return marked(oneLine(memo.note));
    case HasUrlRole:
        return !memo.url.isEmpty();
    case HasImageRole:
        // A memo with one image and one other file is true for both HasImageRole and HasFileRole;
        // a memo without attachments is false for both.
        return std::any_of(memo.attachments.begin(), memo.attachments.end(),
                           [](const Attachment& a) { return a.kind == AttachmentKind::image; });
    case HasFileRole:
        return std::any_of(memo.attachments.begin(), memo.attachments.end(),
                           [](const Attachment& a) { return a.kind != AttachmentKind::image; });
    case HasPasswordRole:
        return !memo.password.isEmpty();
    case CategoryNameRole: {
        const std::optional<MemoCategory> category = vault_ ? vault_->categoryById(memo.categoryId) : std::nullopt;
        return category ? category->name : QString();
    }
    case TagsRole:
        return parseHashtags(memo.note);
    case UpdatedTextRole:
        // Uses the "yMd" skeleton in the current language, worked out on each read.
        return LocalizedDates::format(memo.updatedAt, QStringLiteral("yMd"), AppLocalizations::instance()->language());
    default:
        return {};
    }
}

QHash<int, QByteArray> MemoListModel::roleNames() const
{
    QHash<int, QByteArray> names = RecordListModel::roleNames();
    names.insert({{TitleRole, "title"},
                  {NoteRole, "note"},
                  {TitleMarkedRole, "titleMarked"},
                  {NoteMarkedRole, "noteMarked"},
                  {HasUrlRole, "hasUrl"},
                  {HasImageRole, "hasImage"},
                  {HasFileRole, "hasFile"},
                  {HasPasswordRole, "hasPassword"},
                  {CategoryNameRole, "categoryName"},
                  {TagsRole, "tags"},
                  {UpdatedTextRole, "updatedText"}});
    return names;
}

} // namespace quorin
