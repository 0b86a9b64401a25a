#pragma once

// The rows of the Archive tab: the vault's archive items of one type (or all), through the list
// query (search text, sort, tag and category filters), rebuilt whenever the vault notifies.

#include "core/util/entry_sort.h"
#include "data/models/archive_entry.h"
#include "widgets/record_list_model.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace quorin {

class VaultController;

class ArchiveListModel : public RecordListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows come from the archive list's state.")
    /// The items of the type filter, before the category and tag filters and the search.
    Q_PROPERTY(int typeCount READ typeCount NOTIFY rebuilt)

public:
    /// The type of an item, decided by its attachments; all is the filter that takes every type.
    enum class Cat {
        All,     ///< no type filter
        Image,   ///< the first deciding attachment is a JPG or PNG
        Doc,     ///< a PDF decides, or no attachment does
        Archive, ///< a ZIP or RAR decides
    };
    Q_ENUM(Cat)

    enum Roles {
        TitleRole = FirstOwnRole, ///< QString "title".
        TitleMarkedRole,          ///< QString "titleMarked": the title as styled text, matches marked.
        TypeRole,                 ///< Cat "type": the item's type.
        CategoryNameRole,         ///< QString "categoryName": "" without a category or for a vanished one.
        TagsRole,                 ///< QStringList "tags": the description's hashtags without "#".
        AttachmentCountRole,      ///< int "attachmentCount".
        UpdatedTextRole,          ///< QString "updatedText": the update day, month and day.
    };
    Q_ENUM(Roles)

    /// What the query of the list takes besides the items.
    struct Query
    {
        Cat type = Cat::All;
        QString text;
        EntrySort sort = EntrySort::updatedDesc;
        std::optional<QString> tagFilter;
        std::optional<QString> categoryFilter;
    };

    explicit ArchiveListModel(QObject* parent = nullptr);
    ~ArchiveListModel() override;

    /// The type of an item: its first attachment with a known extension decides; none is a document.
    [[nodiscard]] static Cat categoryOf(const ArchiveEntry& item);

    /// Reads from this vault and rebuilds whenever it notifies; none: no rows.
    void setVault(VaultController* vault);
    /// The query; a change rebuilds at once (a keystroke).
    void setQuery(Query query);
    [[nodiscard]] const Query& query() const { return query_; }

    [[nodiscard]] int typeCount() const { return typeCount_; }
    [[nodiscard]] const ArchiveEntry& itemAt(int row) const { return rows_.at(row); }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void rebuildNow() { rebuild(); }

protected:
    void rebuild() override;

private:
    void applyQuery(std::shared_ptr<const QList<ArchiveEntry>> snapshot);
    [[nodiscard]] QString marked(const QString& text) const;

    QPointer<VaultController> vault_;
    Query query_;
    RecordRows<ArchiveEntry> rows_;
    int typeCount_ = 0;
};

} // namespace quorin
