#pragma once

// The logic of the Archive tab: the type filter, the search text, the tag and category filters,
// the item shown in the detail pane (or the new-item editor there), and opening the editor as a
// page. Lives as long as the home shell; nothing of it is stored. Sort and grid are preferences.

#include "features/archive/archive_list_model.h"
#include "widgets/screen_state.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class NavigationService;
class PrefsController;
class VaultController;

class ArchiveListScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The rows of the list or grid.
    Q_PROPERTY(quorin::ArchiveListModel* model READ model CONSTANT)
    /// The type chip that is selected.
    Q_PROPERTY(quorin::ArchiveListModel::Cat typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    /// The search text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// The hashtag filter without "#"; "" for none.
    Q_PROPERTY(QString tagFilter READ tagFilter NOTIFY tagFilterChanged)
    /// The category filter: undefined for all, "" for without category, else a category id.
    Q_PROPERTY(QVariant categoryFilter READ categoryFilter NOTIFY categoryFilterChanged)
    /// The item of the detail pane; "" for none.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    /// The detail pane shows the editor of a new item.
    Q_PROPERTY(bool creatingNew READ creatingNew NOTIFY selectionChanged)
    /// The detail pane's item exists in the vault (else the placeholder shows).
    Q_PROPERTY(bool selectedExists READ selectedExists NOTIFY detailChanged)
    /// The categories for the toolbar: maps with "id" and "name".
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    /// The list's sort by position and its grid flag, from the preferences.
    Q_PROPERTY(int sort READ sort NOTIFY prefsChanged)
    Q_PROPERTY(bool grid READ grid NOTIFY prefsChanged)
    /// "{n} results" while the trimmed query is not empty, else "{n} total" of the type filter's items.
    Q_PROPERTY(QString countText READ countText NOTIFY countsChanged)
    /// The editor's page; the detail pane loads the same file.
    Q_PROPERTY(QUrl editorUrl READ editorUrl WRITE setEditorUrl NOTIFY editorUrlChanged)

public:
    using Cat = ArchiveListModel::Cat;

    static constexpr const char* archiveEditorUrl = "qrc:/qt/qml/Quorin/features/archive/ArchiveEditScreen.qml";

    explicit ArchiveListScreenState(QObject* parent = nullptr);
    ~ArchiveListScreenState() override;

    [[nodiscard]] static Cat categoryOf(const ArchiveEntry& item) { return ArchiveListModel::categoryOf(item); }

    [[nodiscard]] ArchiveListModel* model() { return &model_; }
    [[nodiscard]] Cat typeFilter() const { return typeFilter_; }
    void setTypeFilter(Cat type);
    [[nodiscard]] QString query() const { return query_; }
    void setQuery(const QString& query);
    [[nodiscard]] QString tagFilter() const { return tagFilter_.value_or(QString()); }
    [[nodiscard]] QVariant categoryFilter() const;
    [[nodiscard]] QString selectedId() const { return selectedId_; }
    [[nodiscard]] bool creatingNew() const { return creatingNew_; }
    [[nodiscard]] bool selectedExists() const { return selectedExists_; }
    [[nodiscard]] QVariantList categories() const { return categories_; }
    [[nodiscard]] int sort() const;
    [[nodiscard]] bool grid() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QUrl editorUrl() const { return editorUrl_; }
    void setEditorUrl(const QUrl& url);

    /// A hashtag of a row or card: it becomes the tag filter.
    Q_INVOKABLE void setTagFilter(const QString& tag);
    Q_INVOKABLE void clearTagFilter();
    /// A toolbar chip: undefined/null for all, "" for without category, else a category id.
    Q_INVOKABLE void chooseCategory(const QVariant& value);
    Q_INVOKABLE void chooseSort(int position);
    Q_INVOKABLE void chooseGrid(bool grid);

    /// A row or card was tapped: in two panes it becomes the detail pane's item, else its editor
    /// opens as a page.
    Q_INVOKABLE void open(const QString& id, bool twoPanes);
    /// The add button: in the detail pane when the window is wide, else as a page.
    Q_INVOKABLE void openNew(bool wide);
    /// The detail pane returns to the placeholder.
    Q_INVOKABLE void clearSelection();

    /// The properties the editor is opened with (also by the detail pane's loader).
    [[nodiscard]] Q_INVOKABLE QVariantMap editorProperties(const QString& id) const;

    /// Uses these instead of the registry's (tests, screen programs).
    void useObjects(VaultController* vault, PrefsController* prefs, NavigationService* navigation);

Q_SIGNALS:
    void typeFilterChanged();
    void queryChanged();
    void tagFilterChanged();
    void categoryFilterChanged();
    void selectionChanged();
    void detailChanged();
    void categoriesChanged();
    void prefsChanged();
    void countsChanged();
    void editorUrlChanged();

protected:
    void readServices(const ScreenServices& services) override;

private:
    void requery();
    void onVaultChanged();
    void refreshDetail();
    void refreshCategories();

    QPointer<VaultController> vault_;
    QPointer<PrefsController> prefs_;
    QPointer<NavigationService> navigation_;
    ArchiveListModel model_;
    Cat typeFilter_ = Cat::All;
    QString query_;
    std::optional<QString> tagFilter_;
    std::optional<QString> categoryFilter_;
    QString selectedId_;
    bool creatingNew_ = false;
    bool selectedExists_ = false;
    QVariantList categories_;
    QUrl editorUrl_{QString::fromLatin1(archiveEditorUrl)};
};

} // namespace quorin
