#pragma once

// Where the shared category widgets read and change the user's categories. The app hands them
// the vault's categories (application/vault_category_source.h); the widgets never reach the
// state objects themselves.

#include "data/models/memo_category.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace quorin {

class CategorySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~CategorySource() override = default;

    /// Every category, sorted by lower-cased name.
    [[nodiscard]] virtual QList<MemoCategory> categories() const = 0;
    /// The new category; none when the trimmed name is empty or already used (ignoring case).
    virtual QCoro::Task<std::optional<MemoCategory>> addCategory(QString name) = 0;
    /// False when the category is gone or the trimmed name is empty or used by another one.
    virtual QCoro::Task<bool> renameCategory(QString id, QString name) = 0;
    /// Removes the category; its records are left without one.
    virtual QCoro::Task<> deleteCategory(QString id) = 0;

Q_SIGNALS:
    /// The categories (or anything else behind them) changed.
    void changed();
};

} // namespace quorin
