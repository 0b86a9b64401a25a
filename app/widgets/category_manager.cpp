/*
 * Shows the categories of a CategorySource to screens as a list of maps with "id" and "name",
 * rebuilt whenever the source emits changed. useSource, reached through readServices, connects the
 * source, and left disconnects it. add, rename and remove each start a coroutine that awaits the
 * source, holds the busy count raised while it runs, and then either refreshes, sets a "name in
 * use" error, or on an exception refreshes, shows a snack bar and emits failed. After each await
 * the flows check a guard, since the manager may be destroyed while a store runs.
 */
#include "widgets/category_manager.h"

#include "l10n/failure_messages.h"
#include "widgets/category_source.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QVariantMap>

#include <exception>

namespace quorin {

CategoryManager::CategoryManager(QObject* parent) : ScreenState(parent) {}

CategoryManager::~CategoryManager() = default;

void CategoryManager::readServices(const ScreenServices& services)
{
    useSource(services.get<CategorySource>());
}

// The old source is disconnected first, so its changes no longer refresh this manager; the refresh
// at the end shows the new source's list at once, or an empty list for none.
void CategoryManager::useSource(CategorySource* source)
{
    if (source_)
        source_->disconnect(this);
    source_ = source;
    if (source_)
        connect(source_, &CategorySource::changed, this, &CategoryManager::refresh);
    refresh();
}

// Only disconnects: source_ is kept, so operations started later still reach it.
void CategoryManager::left()
{
    if (source_)
        source_->disconnect(this);
}

void CategoryManager::refresh()
{
    QVariantList fresh;
    if (source_) {
        for (const MemoCategory& category : source_->categories())
            fresh.append(QVariantMap{{QStringLiteral("id"), category.id}, {QStringLiteral("name"), category.name}});
    }
    // Unchanged lists emit nothing, except when both are empty: an empty list emits
    // categoriesChanged on every refresh.
    if (fresh == categories_ && !categories_.isEmpty())
        return;
    categories_ = std::move(fresh);
    Q_EMIT categoriesChanged();
}

// Linear scan of the shown rows; an unknown id gives an empty string.
QString CategoryManager::nameOf(const QString& id) const
{
    for (const QVariant& row : categories_) {
        const QVariantMap map = row.toMap();
        if (map.value(QStringLiteral("id")).toString() == id)
            return map.value(QStringLiteral("name")).toString();
    }
    return {};
}

bool CategoryManager::exists(const QString& id) const
{
    for (const QVariant& row : categories_) {
        if (row.toMap().value(QStringLiteral("id")).toString() == id)
            return true;
    }
    return false;
}

void CategoryManager::setError(const QString& error)
{
    if (error_ == error)
        return;
    error_ = error;
    Q_EMIT errorChanged();
}

void CategoryManager::clearError()
{
    setError({});
}

// A count of running flows, not a flag: two adds raise it to 2, and busyChanged fires only when
// busy() flips.
void CategoryManager::setBusy(int delta)
{
    const bool before = busy();
    busy_ += delta;
    if (before != busy())
        Q_EMIT busyChanged();
}

void CategoryManager::report(const std::exception& failure)
{
    // The change may have reached the controller's memory before the store failed: show what it holds.
    refresh();
    SnackBarService::instance()->show(qtTrId("listWidgets.category.storeFailed").arg(FailureMessages::describe(failure)));
    Q_EMIT failed();
}

void CategoryManager::add(const QString& text)
{
    // A second press while the first add runs would only meet the first one's name.
    if (busy() || !source_ || text.trimmed().isEmpty())
        return;
    start(addFlow(text));
}

void CategoryManager::rename(const QString& id, const QString& text)
{
    // Unlike add, rename is not refused while busy.
    if (!source_ || text.trimmed().isEmpty())
        return;
    start(renameFlow(id, text));
}

void CategoryManager::remove(const QString& id)
{
    if (!source_)
        return;
    start(removeFlow(id));
}

QCoro::Task<> CategoryManager::addFlow(QString text)
{
    // self becomes null if the manager is destroyed while awaiting, which is why every step after
    // an await checks it.
    auto self = guard(this);
    QPointer<CategorySource> source = source_;
    setBusy(1);
    std::optional<MemoCategory> category;
    try {
        category = co_await source->addCategory(text);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        self->setBusy(-1);
        self->report(failure);
        co_return;
    }
    if (!self)
        co_return;
    self->setBusy(-1);
    // No category back means the source refused the name as already in use.
    if (!category) {
        self->setError(qtTrId("listWidgets.category.nameInUse"));
        Q_EMIT self->refused();
        co_return;
    }
    self->refresh();
    // A success clears any earlier refusal message.
    self->setError({});
    Q_EMIT self->added(category->id);
}

QCoro::Task<> CategoryManager::renameFlow(QString id, QString text)
{
    auto self = guard(this);
    QPointer<CategorySource> source = source_;
    setBusy(1);
    bool renamed = false;
    try {
        renamed = co_await source->renameCategory(id, text);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        self->setBusy(-1);
        self->report(failure);
        co_return;
    }
    if (!self)
        co_return;
    self->setBusy(-1);
    if (!renamed) {
        self->setError(qtTrId("listWidgets.category.nameInUse"));
        Q_EMIT self->refused();
        co_return;
    }
    self->refresh();
}

QCoro::Task<> CategoryManager::removeFlow(QString id)
{
    auto self = guard(this);
    QPointer<CategorySource> source = source_;
    setBusy(1);
    try {
        // Removal has no refusal path: it either completes or throws.
        co_await source->deleteCategory(id);
    } catch (const std::exception& failure) {
        if (!self)
            co_return;
        self->setBusy(-1);
        self->report(failure);
        co_return;
    }
    if (!self)
        co_return;
    self->setBusy(-1);
    self->refresh();
}

} // namespace quorin
