#pragma once

// What the Notes and Archive tabs share: the search text, the tag and category filters, the record
// shown in the detail pane (or the new-record editor there), opening the editor as a page, and the
// list's sort and grid preferences. Each tab adds its own model and its record kind.

#include "core/util/entry_sort.h"
#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class NavigationService;
class PrefsController;
class VaultController;

class RecordListScreenState : public ScreenState
{
    Q_OBJECT
    QML_ANONYMOUS

    /// The search text as typed.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    /// The hashtag filter without "#"; "" for none.
    Q_PROPERTY(QString tagFilter READ tagFilter NOTIFY tagFilterChanged)
    /// The category filter: undefined for all, "" for without category, else a category id.
    Q_PROPERTY(QVariant categoryFilter READ categoryFilter NOTIFY categoryFilterChanged)
    /// The record of the detail pane; "" for none.
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY selectionChanged)
    /// The detail pane shows the editor of a new record.
    Q_PROPERTY(bool creatingNew READ creatingNew NOTIFY selectionChanged)
    /// The detail pane's record exists in the vault (else the placeholder shows).
    Q_PROPERTY(bool selectedExists READ selectedExists NOTIFY detailChanged)
    /// The categories for the toolbar: maps with "id" and "name", sorted by name.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    /// The list's sort by position and its grid flag, from the preferences.
    Q_PROPERTY(int sort READ sort NOTIFY prefsChanged)
    Q_PROPERTY(bool grid READ grid NOTIFY prefsChanged)
    /// The count line: "{n} results" while the trimmed query is not empty, else "{n} total".
    Q_PROPERTY(QString countText READ countText NOTIFY countsChanged)
    /// The editor's page; the detail pane loads the same file.
    Q_PROPERTY(QUrl editorUrl READ editorUrl WRITE setEditorUrl NOTIFY editorUrlChanged)

public:
    ~RecordListScreenState() override;

    [[nodiscard]] QString query() const { return query_; }
    void setQuery(const QString& query);
    [[nodiscard]] QString tagFilter() const { return tagFilter_.value_or(QString()); }
    [[nodiscard]] QVariant categoryFilter() const;
    [[nodiscard]] QString selectedId() const { return selectedId_; }
    [[nodiscard]] bool creatingNew() const { return creatingNew_; }
    [[nodiscard]] bool selectedExists() const { return selectedExists_; }
    [[nodiscard]] QVariantList categories() const { return categories_; }
    [[nodiscard]] virtual int sort() const = 0;
    [[nodiscard]] virtual bool grid() const = 0;
    [[nodiscard]] virtual QString countText() const = 0;
    [[nodiscard]] QUrl editorUrl() const { return editorUrl_; }
    void setEditorUrl(const QUrl& url);

    /// A hashtag of a row or card: it becomes the tag filter (replacing another); the search stays.
    Q_INVOKABLE void setTagFilter(const QString& tag);
    Q_INVOKABLE void clearTagFilter();
    /// A toolbar chip: undefined/null for all, "" for without category, else a category id.
    Q_INVOKABLE void chooseCategory(const QVariant& value);
    Q_INVOKABLE void chooseSort(int position);
    Q_INVOKABLE void chooseGrid(bool grid);

    /// A row or card was tapped: in two panes it becomes the detail pane's record, else its editor
    /// opens as a page.
    Q_INVOKABLE void open(const QString& id, bool twoPanes);
    /// The add button: in the detail pane when the window is wide, else as a page.
    Q_INVOKABLE void openNew(bool wide);
    /// The detail pane returns to the placeholder.
    Q_INVOKABLE void clearSelection();

    /// The properties the editor is opened with (also by the detail pane's loader).
    [[nodiscard]] Q_INVOKABLE QVariantMap editorProperties(const QString& id) const;

    /// Uses these instead of the registry's (tests, benchmarks, screen programs).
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
    struct Kind
    {
        /// The editor's page.
        const char* editorUrl;
        /// The editor's property that takes the record's id.
        const char* idProperty;
        /// The text id of the snack bar shown when a preference could not be stored.
        const char* prefsFailedText;
    };

    RecordListScreenState(Kind kind, QObject* parent);

    void readServices(const ScreenServices& services) override;

    /// The model's query from the filters above (and the tab's own), then countsChanged.
    virtual void requery() = 0;
    virtual void attachModel(VaultController* vault) = 0;
    [[nodiscard]] virtual bool recordExists(const QString& id) const = 0;
    virtual QCoro::Task<> storeSort(EntrySort sort) = 0;
    virtual QCoro::Task<> storeGrid(bool grid) = 0;

    [[nodiscard]] const std::optional<QString>& tagFilterValue() const { return tagFilter_; }
    [[nodiscard]] const std::optional<QString>& categoryFilterValue() const { return categoryFilter_; }

    QPointer<VaultController> vault_;
    QPointer<PrefsController> prefs_;

private:
    void onVaultChanged();
    void refreshDetail();
    void refreshCategories();
    void storePreference(QCoro::Task<> write);

    Kind kind_;
    QPointer<NavigationService> navigation_;
    QString query_;
    std::optional<QString> tagFilter_;
    std::optional<QString> categoryFilter_;
    QString selectedId_;
    bool creatingNew_ = false;
    bool selectedExists_ = false;
    QVariantList categories_;
    QUrl editorUrl_;
};

} // namespace quorin
