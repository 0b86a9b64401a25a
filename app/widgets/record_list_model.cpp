#include "widgets/record_list_model.h"

#include <QCoroTask>
#include <QCoroTimer>

#include <algorithm>
#include <chrono>

namespace quorin {

namespace {

// Which of seq (distinct values) to leave in place: a longest increasing subsequence, so that
// moving the others puts everything in order with the fewest moves.
std::vector<char> longestIncreasing(const std::vector<int>& seq)
{
    std::vector<int> tailValue;
    std::vector<int> tailIndex;
    std::vector<int> previous(seq.size(), -1);
    for (int i = 0; i < static_cast<int>(seq.size()); ++i) {
        const auto at = std::lower_bound(tailValue.begin(), tailValue.end(), seq[i]);
        const auto k = static_cast<std::size_t>(at - tailValue.begin());
        if (k > 0)
            previous[i] = tailIndex[k - 1];
        if (at == tailValue.end()) {
            tailValue.push_back(seq[i]);
            tailIndex.push_back(i);
        } else {
            *at = seq[i];
            tailIndex[k] = i;
        }
    }
    std::vector<char> keep(seq.size(), 0);
    for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[i])
        keep[i] = 1;
    return keep;
}

QCoro::Task<> nextTurn()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

RecordListModel::RecordListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

RecordListModel::~RecordListModel() = default;

int RecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case IdRole:
        return ids_[index.row()];
    case SelectedRole:
        // By id, so a row is right also between the steps of a rebuild.
        return !selectedId_.isEmpty() && ids_[index.row()] == selectedId_;
    default:
        return {};
    }
}

QHash<int, QByteArray> RecordListModel::roleNames() const
{
    return {{IdRole, "recordId"}, {SelectedRole, "selected"}};
}

void RecordListModel::setSelectedId(const QString& id)
{
    if (id == selectedId_)
        return;
    const int oldRow = selectedRow_;
    selectedId_ = id;
    Q_EMIT selectedIdChanged();
    updateSelectedRow();
    if (oldRow != selectedRow_)
        emitSelectedChanged(oldRow);
}

int RecordListModel::rowOf(const QString& id) const
{
    return id.isEmpty() ? -1 : static_cast<int>(ids_.indexOf(id));
}

QString RecordListModel::idAt(int row) const
{
    return row >= 0 && row < count() ? ids_[row] : QString();
}

void RecordListModel::keepInView(int row)
{
    anchorId_ = idAt(row);
}

void RecordListModel::scheduleRebuild()
{
    if (rebuildPending_)
        return;
    rebuildPending_ = true;
    // QCoro::connect drops the call when the model is gone by the time the turn comes.
    QCoro::connect(nextTurn(), this, [this] {
        rebuildPending_ = false;
        rebuild();
    });
}

void RecordListModel::updateSelectedRow()
{
    const int row = rowOf(selectedId_);
    if (row == selectedRow_)
        return;
    selectedRow_ = row;
    Q_EMIT selectedRowChanged();
}

void RecordListModel::emitSelectedChanged(int oldRow)
{
    for (const int row : {oldRow, selectedRow_}) {
        if (row >= 0 && row < count())
            Q_EMIT dataChanged(index(row), index(row), {SelectedRole});
    }
}

void RecordListModel::resetTo(QList<QString> fresh, RowStore& store)
{
    beginResetModel();
    store.takeFresh();
    ids_ = std::move(fresh);
    endResetModel();
}

void RecordListModel::applyIds(QList<QString> fresh, bool selectedExists, RowStore& store)
{
    // A view tells its new top while the rows change (after a reset, the first row): the record
    // it had at its top before is the one to bring back.
    const QString anchor = anchorId_;
    const int oldCount = count();
    if (!selectedExists && !selectedId_.isEmpty()) {
        selectedId_.clear();
        Q_EMIT selectedIdChanged();
    }

    // Where each id stands in the fresh rows; duplicate ids leave no sound diff.
    QHash<QString, int> freshRow;
    freshRow.reserve(fresh.size());
    bool duplicates = false;
    for (int j = 0; j < fresh.size(); ++j) {
        if (freshRow.contains(fresh[j]))
            duplicates = true;
        freshRow.insert(fresh[j], j);
    }

    // The plan: old rows to remove (ranges), the kept ones in fresh order, new rows to insert.
    std::vector<std::pair<int, int>> removals; // first, last in old rows
    std::vector<int> kept;                     // fresh row of each kept old row, in old order
    std::vector<char> isOld(static_cast<std::size_t>(fresh.size()), 0);
    for (int i = 0; i < oldCount && !duplicates; ++i) {
        const auto found = freshRow.constFind(ids_[i]);
        if (found == freshRow.cend() || isOld[static_cast<std::size_t>(*found)]) {
            if (!removals.empty() && removals.back().second == i - 1)
                removals.back().second = i;
            else
                removals.emplace_back(i, i);
        } else {
            isOld[static_cast<std::size_t>(*found)] = 1;
            kept.push_back(*found);
        }
    }
    const std::vector<char> inPlace = longestIncreasing(kept);
    const auto moves = static_cast<int>(std::count(inPlace.begin(), inPlace.end(), 0));
    int insertions = 0;
    for (int j = 0; j < fresh.size(); ++j) {
        if (!isOld[static_cast<std::size_t>(j)] && (j == 0 || isOld[static_cast<std::size_t>(j - 1)]))
            ++insertions;
    }

    const bool reset = duplicates
        || static_cast<int>(removals.size()) + moves + insertions > maxIncrementalSteps;
    if (reset) {
        resetTo(std::move(fresh), store);
    } else {
        for (auto range = removals.rbegin(); range != removals.rend(); ++range) {
            const int countRemoved = range->second - range->first + 1;
            beginRemoveRows({}, range->first, range->second);
            store.remove(range->first, countRemoved);
            ids_.remove(range->first, countRemoved);
            endRemoveRows();
        }

        // Each record out of place moves right after the nearest earlier record already in
        // place; those in place keep their order, so in the end all are.
        std::vector<char> placed(static_cast<std::size_t>(fresh.size()), 0);
        std::vector<int> outOfPlace;
        for (std::size_t k = 0; k < kept.size(); ++k) {
            if (inPlace[k])
                placed[static_cast<std::size_t>(kept[k])] = 1;
            else
                outOfPlace.push_back(kept[k]);
        }
        std::sort(outOfPlace.begin(), outOfPlace.end());
        for (const int f : outOfPlace) {
            const int from = static_cast<int>(std::find(kept.begin(), kept.end(), f) - kept.begin());
            int to = 0;
            for (int r = 0, seen = 0; r < static_cast<int>(kept.size()); ++r) {
                if (r == from)
                    continue;
                if (placed[static_cast<std::size_t>(kept[r])] && kept[r] < f)
                    to = seen + 1;
                ++seen;
            }
            placed[static_cast<std::size_t>(f)] = 1;
            if (to == from)
                continue;
            beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
            store.move(from, to);
            ids_.move(from, to);
            if (from < to)
                std::rotate(kept.begin() + from, kept.begin() + from + 1, kept.begin() + to + 1);
            else
                std::rotate(kept.begin() + to, kept.begin() + from, kept.begin() + from + 1);
            endMoveRows();
        }

        for (int j = 0; j < fresh.size();) {
            if (isOld[static_cast<std::size_t>(j)]) {
                ++j;
                continue;
            }
            int end = j;
            while (end < fresh.size() && !isOld[static_cast<std::size_t>(end)])
                ++end;
            beginInsertRows({}, j, end - 1);
            store.insert(j, j, end - j);
            ids_.insert(j, end - j, QString());
            std::copy(fresh.cbegin() + j, fresh.cbegin() + end, ids_.begin() + j);
            endInsertRows();
            j = end;
        }

        // The rows now stand in fresh order: tell which kept records changed.
        std::vector<std::pair<int, int>> changed;
        for (int j = 0; j < fresh.size(); ++j) {
            if (!isOld[static_cast<std::size_t>(j)] || store.same(j, j))
                continue;
            if (!changed.empty() && changed.back().second == j - 1)
                changed.back().second = j;
            else
                changed.emplace_back(j, j);
        }
        store.takeFresh();
        ids_ = std::move(fresh);
        if (static_cast<int>(changed.size()) > maxIncrementalSteps)
            changed = {{changed.front().first, changed.back().second}};
        for (const auto& [first, last] : changed)
            Q_EMIT dataChanged(index(first), index(last));
    }

    updateSelectedRow();
    if (count() != oldCount)
        Q_EMIT countChanged();
    if (reset) {
        const int anchorRow = rowOf(anchor);
        if (anchorRow >= 0) {
            anchorId_ = anchor;
            Q_EMIT positionRequested(anchorRow);
        }
    }
    Q_EMIT rebuilt();
}

} // namespace quorin
