#pragma once

// The logic of the Notes tab: the search text, the tag and category filters, the memo shown in the
// side pane (or the new-memo editor there), and opening the editor as a page. Lives as long as
// the home shell; nothing of it is stored. The list's sort and grid come from the preferences.

#include "features/notes/memo_list_model.h"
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

class MemoListScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The rows of the list or grid.
    Q_PROPERTY(quorin::MemoListModel* model READ model CONSTANT)
    /// The search text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// The hashtag filter without "#"; "" for none.
    Q_PROPERTY(QString tagFilter READ tagFilter NOTIFY tagFilterChanged)
    /// The category filter: undefined for all, "" for without category, else a category id.
    Q_PROPERTY(QVariant categoryFilter READ categoryFilter NOTIFY categoryFilterChanged)
    /// The memo of the side pane; "" for none.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    /// The side pane shows the editor of a new memo.
    Q_PROPERTY(bool creatingNew READ creatingNew NOTIFY selectionChanged)
    /// The side pane's memo exists in the vault (else the placeholder shows).
    Q_PROPERTY(bool selectedExists READ selectedExists NOTIFY detailChanged)
    /// The categories for the toolbar: maps with "id" and "name", sorted by name.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    /// The list's sort by position and its grid flag, from the preferences.
    Q_PROPERTY(int sort READ sort NOTIFY prefsChanged)
    Q_PROPERTY(bool grid READ grid NOTIFY prefsChanged)
    /// The trimmed query is not empty, or a tag filter is set: empty results say "No results".
    Q_PROPERTY(bool searchActive READ searchActive NOTIFY countsChanged)
    /// The count line: "{n} results" while searching, else "{n} total" of every memo of the list.
    Q_PROPERTY(QString countText READ countText NOTIFY countsChanged)
    /// The memo editor's page; the side pane loads the same file.
    Q_PROPERTY(QUrl editorUrl READ editorUrl WRITE setEditorUrl NOTIFY editorUrlChanged)

public:
    /// The editor, shown as a page or in the side pane.
    static constexpr const char* memoEditorUrl = "qrc:/qt/qml/Quorin/features/notes/MemoEditPage.qml";

    explicit MemoListScreenState(QObject* parent = nullptr);
    ~MemoListScreenState() override;

    [[nodiscard]] MemoListModel* model() { return &model_; }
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
    [[nodiscard]] bool searchActive() const;
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QUrl editorUrl() const { return editorUrl_; }
    void setEditorUrl(const QUrl& url);

    /// A hashtag of a card: it becomes the tag filter (replacing another); the search stays.
    Q_INVOKABLE void setTagFilter(const QString& tag);
    Q_INVOKABLE void clearTagFilter();
    /// A toolbar chip: undefined/null for all, "" for without category, else a category id.
    Q_INVOKABLE void chooseCategory(const QVariant& value);
    Q_INVOKABLE void chooseSort(int position);
    Q_INVOKABLE void chooseGrid(bool grid);

    /// A card was tapped: in two panes it becomes the side pane's memo, else its editor opens as a page.
    Q_INVOKABLE void open(const QString& id, bool twoPanes);
    /// The add button: beside the list when the window is wide, else as a page.
    Q_INVOKABLE void openNew(bool wide);
    /// The side pane returns to the placeholder.
    Q_INVOKABLE void clearSelection();

    /// The properties the editor is opened with (also by the side pane's loader).
    [[nodiscard]] Q_INVOKABLE QVariantMap editorProperties(const QString& id) const;

    /// Uses these instead of the registry's (tests, benchmarks).
    void useObjects(VaultController* vault, PrefsController* prefs, NavigationService* navigation);

Q_SIGNALS:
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
    MemoListModel model_;
    QString query_;
    std::optional<QString> tagFilter_;
    std::optional<QString> categoryFilter_;
    QString selectedId_;
    bool creatingNew_ = false;
    bool selectedExists_ = false;
    QVariantList categories_;
    QUrl editorUrl_{QString::fromLatin1(memoEditorUrl)};
};

} // namespace quorin
