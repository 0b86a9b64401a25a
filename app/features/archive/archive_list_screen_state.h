#pragma once

// The logic of the Archive tab: the type filter over the shared list logic (search, tag and
// category filters, the detail pane's item, the editor as a page). Lives as long as the home shell;
// nothing of it is stored. Sort and grid are preferences.

#include "features/archive/archive_list_model.h"
#include "features/record_lists/record_list_screen_state.h"

#include <QtQml/qqmlregistration.h>

namespace quorin {

class ArchiveListScreenState : public RecordListScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The rows of the list or grid.
    Q_PROPERTY(quorin::ArchiveListModel* model READ model CONSTANT)
    /// The type chip that is selected.
    Q_PROPERTY(quorin::ArchiveListModel::Cat typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)

public:
    using Cat = ArchiveListModel::Cat;

    static constexpr const char* archiveEditorUrl = "qrc:/qt/qml/Quorin/features/archive/ArchiveEditScreen.qml";

    explicit ArchiveListScreenState(QObject* parent = nullptr);
    ~ArchiveListScreenState() override;

    [[nodiscard]] static Cat categoryOf(const ArchiveEntry& item) { return ArchiveListModel::categoryOf(item); }

    [[nodiscard]] ArchiveListModel* model() { return &model_; }
    [[nodiscard]] Cat typeFilter() const { return typeFilter_; }
    void setTypeFilter(Cat type);
    [[nodiscard]] int sort() const override;
    [[nodiscard]] bool grid() const override;
    /// "{n} results" while the trimmed query is not empty, else "{n} total" of the type filter's items.
    [[nodiscard]] QString countText() const override;

Q_SIGNALS:
    void typeFilterChanged();

protected:
    void requery() override;
    void attachModel(VaultController* vault) override;
    [[nodiscard]] bool recordExists(const QString& id) const override;
    QCoro::Task<> storeSort(EntrySort sort) override;
    QCoro::Task<> storeGrid(bool grid) override;

private:
    ArchiveListModel model_;
    Cat typeFilter_ = Cat::All;
};

} // namespace quorin
