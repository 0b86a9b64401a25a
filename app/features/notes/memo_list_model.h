#pragma once

// The rows of the Notes tab: the memos without an event date, through the list query (search
// text, sort, tag and category filters), rebuilt whenever the vault or the preferences notify.
// Rows carry what a card shows; the date and the marked texts are made only for the rows a view
// asks for.

#include "core/util/entry_sort.h"
#include "data/models/password_entry.h"
#include "widgets/record_list_model.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace quorin {

class VaultController;

/// What the query of the list takes besides the memos.
struct MemoListQuery
{
    QString text;
    EntrySort sort = EntrySort::updatedDesc;
    std::optional<QString> tagFilter;
    std::optional<QString> categoryFilter;
};

class MemoListModel : public RecordListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    /// The memos of the list before the category and tag filters and the search.
    Q_PROPERTY(int totalCount READ totalCount NOTIFY rebuilt)

public:
    enum Roles {
        TitleRole = FirstOwnRole, ///< QString "title".
        NoteRole,                 ///< QString "note": the body on one line.
        TitleMarkedRole,          ///< QString "titleMarked": the title as styled text, matches marked.
        NoteMarkedRole,           ///< QString "noteMarked": the one-line body as styled text, matches marked.
        HasUrlRole,               ///< bool "hasUrl".
        HasImageRole,             ///< bool "hasImage": an attachment is an image.
        HasFileRole,              ///< bool "hasFile": an attachment is not an image.
        HasPasswordRole,          ///< bool "hasPassword".
        CategoryNameRole,         ///< QString "categoryName": "" without a category or for a vanished one.
        TagsRole,                 ///< QStringList "tags": the body's hashtags without "#".
        UpdatedTextRole,          ///< QString "updatedText": the update day, short and numeric.
    };
    Q_ENUM(Roles)

    explicit MemoListModel(QObject* parent = nullptr);
    ~MemoListModel() override;

    /// Reads from this vault and rebuilds whenever it notifies; none: no rows.
    void setVault(VaultController* vault);
    /// The query; a change rebuilds at once (a keystroke).
    void setQuery(MemoListQuery query);
    [[nodiscard]] const MemoListQuery& query() const { return query_; }

    [[nodiscard]] int totalCount() const;
    /// The memo in row.
    [[nodiscard]] const PasswordEntry& memoAt(int row) const { return rows_.at(row); }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    /// Rebuilds now (tests, benchmarks); otherwise notifications rebuild at the next turn.
    void rebuildNow() { rebuild(); }

protected:
    void rebuild() override;

private:
    [[nodiscard]] QString marked(const QString& text) const;

    QPointer<VaultController> vault_;
    MemoListQuery query_;
    RecordRows<PasswordEntry> rows_;
};

} // namespace quorin
