#include "features/notes/memo_list_model.h"

#include "core/util/entry_query.h"
#include "core/util/hashtags.h"
#include "l10n/app_localizations.h"
#include "l10n/localized_dates.h"
#include "state/vault_controller.h"

#include <memory>

namespace quorin {

namespace {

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
        if (count() > 0)
            Q_EMIT dataChanged(index(0), index(count() - 1), {UpdatedTextRole});
    });
}

MemoListModel::~MemoListModel() = default;

void MemoListModel::setVault(VaultController* vault)
{
    if (vault_)
        vault_->disconnect(this);
    vault_ = vault;
    if (vault_)
        watch(vault_.data(), &VaultController::changed);
    rebuild();
}

void MemoListModel::setQuery(MemoListQuery query)
{
    query_ = std::move(query);
    rebuild();
}

int MemoListModel::totalCount() const
{
    return rows_.snapshot() ? static_cast<int>(rows_.snapshot()->size()) : 0;
}

void MemoListModel::rebuild()
{
    auto snapshot = std::make_shared<const QList<PasswordEntry>>(
        vault_ && vault_->isOpen() ? vault_->memosForList() : QList<PasswordEntry>());
    const std::vector<qsizetype> order = entryQueryOrder(
        *snapshot, [](const PasswordEntry& e) -> const QString& { return e.title; },
        [](const PasswordEntry& e) -> const QString& { return e.note; },
        [](const PasswordEntry& e) -> const std::optional<QString>& { return e.categoryId; },
        [](const PasswordEntry& e) -> const QDateTime& { return e.updatedAt; }, query_.categoryFilter,
        query_.tagFilter, query_.text, query_.sort);
    applyRows(rows_, std::move(snapshot), order, [](const PasswordEntry& e) -> const QString& { return e.id; });
    // Rows that stayed in place still show a new category name or search marks.
    if (count() > 0)
        Q_EMIT dataChanged(index(0), index(count() - 1),
                           {TitleMarkedRole, NoteMarkedRole, CategoryNameRole});
}

QString MemoListModel::marked(const QString& text) const
{
    const QList<MatchRange> ranges = query_.text.trimmed().isEmpty() ? QList<MatchRange>()
                                                                     : searchMatchRanges(text, query_.text);
    QString out;
    qsizetype at = 0;
    for (const MatchRange& range : ranges) {
        out += text.mid(at, range.start - at).toHtmlEscaped();
        out += QStringLiteral("<span style=\"background-color:#FDE68A\">")
               + text.mid(range.start, range.end - range.start).toHtmlEscaped() + QStringLiteral("</span>");
        at = range.end;
    }
    out += text.mid(at).toHtmlEscaped();
    return out;
}

QVariant MemoListModel::data(const QModelIndex& index, int role) const
{
    if (role < FirstOwnRole)
        return RecordListModel::data(index, role);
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
