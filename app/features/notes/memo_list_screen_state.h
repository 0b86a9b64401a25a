#pragma once

// The logic of the Notes tab: the shared list logic over the memos (search, tag and category
// filters, the side pane's memo, the editor as a page). Lives as long as the home shell; nothing of
// it is stored. The list's sort and grid come from the preferences.

#include "features/notes/memo_list_model.h"
#include "features/record_lists/record_list_screen_state.h"

#include <QtQml/qqmlregistration.h>

namespace quorin {

class MemoListScreenState : public RecordListScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The rows of the list or grid.
    Q_PROPERTY(quorin::MemoListModel* model READ model CONSTANT)
    /// The trimmed query is not empty, or a tag filter is set: empty results say "No results".
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY countsChanged)

public:
    /// The editor, shown as a page or in the side pane.
    static constexpr const char* memoEditorUrl = "qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml";

    explicit MemoListScreenState(QObject* parent = nullptr);
    ~MemoListScreenState() override;

    [[nodiscard]] MemoListModel* model() { return &model_; }
    [[nodiscard]] int sort() const override;
    [[nodiscard]] bool grid() const override;
    [[nodiscard]] bool searchActive() const;
    /// "{n} results" while searching, else "{n} total" of every memo of the list.
    [[nodiscard]] QString countText() const override;

protected:
    void requery() override;
    void attachModel(VaultController* vault) override;
    [[nodiscard]] bool recordExists(const QString& id) const override;
    QCoro::Task<> storeSort(EntrySort sort) override;
    QCoro::Task<> storeGrid(bool grid) override;

private:
    MemoListModel model_;
};

} // namespace quorin
