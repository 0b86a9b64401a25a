#pragma once

// The base of the record lists (memos, archive items, schedule): rows of one snapshot of a
// state object's records in a query's order, rebuilt when the state object notifies, with the
// selection and the view's place kept across a rebuild.

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace quorin {

template <typename Record>
class RecordRows;

/// A list model of records with ids. A subclass holds a RecordRows<Record>, implements rebuild()
/// (take a snapshot of the source records, query it, hand both to applyRows) and data() for its
/// own roles, numbered from FirstOwnRole. Rebuilding changes only the rows that differ (removes,
/// moves, inserts, dataChanged) and falls back to a reset when that would take many steps; either
/// way the selection follows its record by id.
class RecordListModel : public QAbstractListModel
{
    Q_OBJECT
    /// Number of rows.
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// Id of the selected record, empty for none. Kept while the record is in the source, also
    /// while the query hides it; cleared when the record is gone.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    /// Row of the selected record; -1 when nothing is selected or the query hides it.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY selectedRowChanged)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1, ///< QString "recordId": the record's id.
        SelectedRole,              ///< bool "selected": the row is the selected record.
        FirstOwnRole = Qt::UserRole + 16, ///< A subclass numbers its roles from here.
    };
    Q_ENUM(Roles)

    /// A rebuild that would take more steps than this resets the model instead.
    static constexpr int maxIncrementalSteps = 64;

    explicit RecordListModel(QObject* parent = nullptr);
    ~RecordListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    /// IdRole and SelectedRole; a subclass answers its own roles and hands the rest here.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    /// "recordId" and "selected"; a subclass adds its own to these.
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return static_cast<int>(ids_.size()); }
    [[nodiscard]] const QString& selectedId() const { return selectedId_; }
    void setSelectedId(const QString& id);
    [[nodiscard]] int selectedRow() const { return selectedRow_; }
    Q_INVOKABLE void clearSelection() { setSelectedId({}); }

    /// The row of the record with id; -1 when it has none.
    [[nodiscard]] Q_INVOKABLE int rowOf(const QString& id) const;
    /// The id of the record in row; empty outside the rows.
    [[nodiscard]] Q_INVOKABLE QString idAt(int row) const;

    /// The view tells the row at its top as it scrolls; after a reset, positionRequested asks the
    /// view to bring that record back to its top (incremental changes the view follows by itself).
    Q_INVOKABLE void keepInView(int row);

    /// Rebuilds at the next turn of the event loop (several notifications in one turn rebuild
    /// once); nothing happens when the model is gone by then.
    void scheduleRebuild();
    [[nodiscard]] bool rebuildPending() const { return rebuildPending_; }

    /// Rebuilds whenever source emits signal (a state object's changed()). The connection ends
    /// with either object.
    template <typename Source>
    void watch(Source* source, void (Source::*signal)())
    {
        connect(source, signal, this, &RecordListModel::scheduleRebuild);
    }

Q_SIGNALS:
    void countChanged();
    void selectedIdChanged();
    void selectedRowChanged();
    /// After a reset: the record the view had at its top is now in row.
    void positionRequested(int row);
    /// After every rebuild, once the rows are final.
    void rebuilt();

protected:
    /// Takes a fresh snapshot, queries it and calls applyRows. Runs at once when called directly
    /// (a search keystroke), or from scheduleRebuild.
    virtual void rebuild() = 0;

    /// Makes rows hold order (positions in snapshot, the query's result) with as few model
    /// changes as it takes. idOf(record) gives the record's id.
    template <typename Record, typename IdOf>
    void applyRows(RecordRows<Record>& rows, std::shared_ptr<const QList<Record>> snapshot,
                   const std::vector<qsizetype>& order, IdOf&& idOf);

    /// The type-erased storage of a subclass's rows, changed in step with the model's signals.
    class RowStore
    {
    public:
        virtual ~RowStore() = default;
        virtual void remove(int row, int count) = 0;
        virtual void move(int from, int to) = 0;
        /// Inserts count rows at row, taken from the fresh rows starting at fresh.
        virtual void insert(int row, int fresh, int count) = 0;
        /// Whether the record in row equals fresh row fresh.
        [[nodiscard]] virtual bool same(int row, int fresh) const = 0;
        /// The rows become the fresh rows (the same records where nothing changed).
        virtual void takeFresh() = 0;
    };

private:
    void applyIds(QList<QString> fresh, bool selectedExists, RowStore& store);
    void resetTo(QList<QString> fresh, RowStore& store);
    void updateSelectedRow();
    void emitSelectedChanged(int row);

    QList<QString> ids_;
    QString selectedId_;
    int selectedRow_ = -1;
    QString anchorId_;
    bool rebuildPending_ = false;
};

/// The rows of a record list: pointers into one snapshot of the source records, which the rows
/// keep alive. Rows are read with at().
template <typename Record>
class RecordRows
{
public:
    using Snapshot = std::shared_ptr<const QList<Record>>;

    [[nodiscard]] const Record& at(int row) const { return *rows_[static_cast<std::size_t>(row)]; }
    [[nodiscard]] int size() const { return static_cast<int>(rows_.size()); }
    /// Every source record of the last rebuild, also those the query left out.
    [[nodiscard]] const Snapshot& snapshot() const { return snapshot_; }

private:
    friend class RecordListModel;
    Snapshot snapshot_;
    std::vector<const Record*> rows_;
};

template <typename Record, typename IdOf>
void RecordListModel::applyRows(RecordRows<Record>& rows, std::shared_ptr<const QList<Record>> snapshot,
                                const std::vector<qsizetype>& order, IdOf&& idOf)
{
    if (!snapshot)
        snapshot = std::make_shared<const QList<Record>>();
    std::vector<const Record*> fresh;
    fresh.reserve(order.size());
    QList<QString> freshIds;
    freshIds.reserve(static_cast<qsizetype>(order.size()));
    for (const qsizetype i : order) {
        const Record& record = (*snapshot)[i];
        fresh.push_back(&record);
        freshIds.append(idOf(record));
    }
    bool selectedExists = false;
    if (!selectedId_.isEmpty()) {
        for (const Record& record : *snapshot) {
            if (idOf(record) == selectedId_) {
                selectedExists = true;
                break;
            }
        }
    }

    // The old snapshot stays alive until every row points into the new one.
    class Store final : public RowStore
    {
    public:
        Store(RecordRows<Record>& rows, std::vector<const Record*>& fresh, std::shared_ptr<const QList<Record>>& snapshot)
            : rows_(rows), fresh_(fresh), snapshot_(snapshot)
        {
        }
        void remove(int row, int count) override
        {
            rows_.rows_.erase(rows_.rows_.begin() + row, rows_.rows_.begin() + row + count);
        }
        void move(int from, int to) override
        {
            auto& v = rows_.rows_;
            if (from < to)
                std::rotate(v.begin() + from, v.begin() + from + 1, v.begin() + to + 1);
            else
                std::rotate(v.begin() + to, v.begin() + from, v.begin() + from + 1);
        }
        void insert(int row, int fresh, int count) override
        {
            rows_.rows_.insert(rows_.rows_.begin() + row, fresh_.begin() + fresh, fresh_.begin() + fresh + count);
        }
        [[nodiscard]] bool same(int row, int fresh) const override
        {
            const Record* a = rows_.rows_[static_cast<std::size_t>(row)];
            const Record* b = fresh_[static_cast<std::size_t>(fresh)];
            return a == b || *a == *b;
        }
        void takeFresh() override
        {
            rows_.rows_ = fresh_;
            rows_.snapshot_ = snapshot_;
        }

    private:
        RecordRows<Record>& rows_;
        std::vector<const Record*>& fresh_;
        std::shared_ptr<const QList<Record>>& snapshot_;
    };
    const auto keepOld = rows.snapshot_;
    Store store(rows, fresh, snapshot);
    applyIds(std::move(freshIds), selectedExists, store);
}

} // namespace quorin
