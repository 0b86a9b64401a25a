#pragma once

// The category widgets' view of the vault: its categories and the three category operations,
// notifying whenever the vault controller does.

#include "widgets/category_source.h"

namespace quorin {

class VaultController;

class VaultCategorySource final : public CategorySource
{
    Q_OBJECT

public:
    explicit VaultCategorySource(VaultController& vault, QObject* parent = nullptr);

    [[nodiscard]] QList<MemoCategory> categories() const override;
    QCoro::Task<std::optional<MemoCategory>> addCategory(QString name) override;
    QCoro::Task<bool> renameCategory(QString id, QString name) override;
    QCoro::Task<> deleteCategory(QString id) override;

private:
    VaultController& vault_;
};

} // namespace quorin
