/*
 * Forwards the category widgets' reads and their three category operations to the vault
 * controller, and relays its change signal so the widgets refresh whenever the vault changes.
 */
#include "application/vault_category_source.h"

#include "state/vault_controller.h"

namespace quorin {

VaultCategorySource::VaultCategorySource(VaultController& vault, QObject* parent)
    : CategorySource(parent), vault_(vault)
{
    connect(&vault_, &VaultController::changed, this, &CategorySource::changed);
}

QList<MemoCategory> VaultCategorySource::categories() const
{
    // A closed vault reports no categories, and the controller is not asked for them.
    return vault_.isOpen() ? vault_.categories() : QList<MemoCategory>();
}

QCoro::Task<std::optional<MemoCategory>> VaultCategorySource::addCategory(QString name)
{
    return vault_.addCategory(std::move(name));
}

QCoro::Task<bool> VaultCategorySource::renameCategory(QString id, QString name)
{
    return vault_.renameCategory(std::move(id), std::move(name));
}

QCoro::Task<> VaultCategorySource::deleteCategory(QString id)
{
    return vault_.deleteCategory(std::move(id));
}

} // namespace quorin
