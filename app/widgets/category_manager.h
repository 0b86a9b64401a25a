#pragma once

// The C++ side of the category widgets (picker, category sheet, prompts): the categories to show,
// adding, renaming and deleting them, and the one refusal they report. A store failure is told
// in a snack bar; the field or sheet stays as it was. A result that arrives after the widget has
// gone (leave()) changes nothing.

#include "widgets/screen_state.h"

#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <exception>

namespace quorin {

class CategorySource;

class CategoryManager : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The categories as maps with "id" and "name", sorted by lower-cased name.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    /// The refusal shown under the new-name field ("This name is already in use"), "" for none.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    /// An add, rename or delete runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// Whether a source of categories is there at all.
    Q_PROPERTY(bool available READ available NOTIFY categoriesChanged)

public:
    /// The value of the picker's last item; never a category id.
    static constexpr const char* newCategoryValue = "__new__";

    explicit CategoryManager(QObject* parent = nullptr);
    ~CategoryManager() override;

    /// Uses this source instead of the registry's (tests).
    void useSource(CategorySource* source);

    [[nodiscard]] QVariantList categories() const { return categories_; }
    [[nodiscard]] QString error() const { return error_; }
    [[nodiscard]] bool busy() const { return busy_ > 0; }
    [[nodiscard]] bool available() const { return !source_.isNull(); }

    /// The name of the category with id; "" when there is none with it.
    [[nodiscard]] Q_INVOKABLE QString nameOf(const QString& id) const;
    /// True when a category with this id exists.
    [[nodiscard]] Q_INVOKABLE bool exists(const QString& id) const;

    /// Adds a category named text. Blank: nothing. Refused: error and refused(). Added: the error
    /// cleared and added(id).
    Q_INVOKABLE void add(const QString& text);
    /// Renames; a blank text changes nothing, a refusal sets the error.
    Q_INVOKABLE void rename(const QString& id, const QString& text);
    /// Deletes at once.
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void clearError();

Q_SIGNALS:
    void categoriesChanged();
    void errorChanged();
    void busyChanged();
    void added(const QString& id);
    void refused();
    /// A store failed; the snack bar tells it.
    void failed();

protected:
    void readServices(const ScreenServices& services) override;
    void left() override;

private:
    QCoro::Task<> addFlow(QString text);
    QCoro::Task<> renameFlow(QString id, QString text);
    QCoro::Task<> removeFlow(QString id);
    void refresh();
    void setError(const QString& error);
    void setBusy(int delta);
    void report(const std::exception& failure);

    QPointer<CategorySource> source_;
    QVariantList categories_;
    QString error_;
    int busy_ = 0;
};

} // namespace quorin
