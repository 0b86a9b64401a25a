#include "widgets/navigation_service.h"

#include "widgets/navigation_entry.h"

#include <QCoroSignal>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace quorin {

NavigationService::NavigationService(QObject* parent) : QObject(parent) {}

NavigationService::~NavigationService()
{
    closeAll();
}

void NavigationService::setPageLayer(QQuickItem* layer)
{
    layer_ = layer;
}

QObject* NavigationService::top() const
{
    return entries_.empty() ? nullptr : entries_.back()->shown.data();
}

std::shared_ptr<NavigationEntry> NavigationService::create(const QUrl& url, const QVariantMap& properties,
                                                           bool popup)
{
    auto entry = std::make_shared<NavigationEntry>();
    entry->popup = popup;
    QQmlEngine* engine = layer_ ? qmlEngine(layer_) : nullptr;
    if (!engine) {
        qWarning("NavigationService: no page layer to show %s on", qPrintable(url.toString()));
        entry->complete({});
        return entry;
    }
    // The focus as it is before the page or popup (and its first field) can take it.
    {
        QQuickWindow* window = layer_->window();
        entry->focusBefore = window ? window->activeFocusItem() : nullptr;
        const QVariant reason = entry->focusBefore ? entry->focusBefore->property("focusReason") : QVariant();
        if (reason.isValid())
            entry->focusReasonBefore = static_cast<Qt::FocusReason>(reason.toInt());
        for (QQuickItem* p = entry->focusBefore ? entry->focusBefore->parentItem() : nullptr; p; p = p->parentItem()) {
            if (p->flags() & QQuickItem::ItemIsFocusScope)
                entry->scopesBefore.append(p);
        }
    }
    QQmlComponent component(engine, url);
    QVariantMap initial = properties;
    initial.insert(QStringLiteral("parent"), QVariant::fromValue<QObject*>(layer_.data()));
    // Qt 6.4 crashes when an errored component is asked to create with initial properties.
    QObject* object = component.isReady() ? component.createWithInitialProperties(initial, qmlContext(layer_))
                                          : nullptr;
    if (!object) {
        qWarning("NavigationService: %s", qPrintable(component.errorString()));
        entry->complete({});
        return entry;
    }
    object->setParent(layer_);
    entry->shown = object;

    // Whatever ends the shown object (finish, a popup's own close, its destruction) ends the entry.
    std::weak_ptr<NavigationEntry> weak = entry;
    connect(object, &QObject::destroyed, this, [this, weak] {
        if (auto alive = weak.lock())
            remove(alive, {});
    });
    if (popup) {
        connect(object, SIGNAL(closed()), entry.get(), SLOT(onPopupClosed()));
        // Queued, so that a result handed to finish() in the same turn as the close wins.
        connect(entry.get(), &NavigationEntry::dismissed, this, [this, weak] {
            if (auto alive = weak.lock())
                remove(alive, {});
        }, Qt::QueuedConnection);
    }
    if (!popup)
        cover(*entry);
    entries_.push_back(entry);
    Q_EMIT depthChanged();
    if (popup)
        QMetaObject::invokeMethod(object, "open");
    else if (auto* item = qobject_cast<QQuickItem*>(object))
        focusPage(*entry, item);
    return entry;
}

void NavigationService::remove(std::shared_ptr<NavigationEntry> entry, const QVariant& result)
{
    // Taken by value: erasing it from entries_ below must not end the entry while it is still used.
    entry->complete(result);
    const auto found = std::find(entries_.begin(), entries_.end(), entry);
    if (found == entries_.end())
        return;
    NavigationEntry* above = nullptr;
    for (auto it = std::next(found); it != entries_.end() && !above; ++it)
        above = (*it)->popup ? nullptr : it->get();
    entries_.erase(found);
    QObject* const object = entry->shown.data();
    // The page, or the item that holds a popup's content.
    QQuickItem* shownItem = qobject_cast<QQuickItem*>(object);
    if (object && !shownItem) {
        if (auto* content = object->property("contentItem").value<QQuickItem*>())
            shownItem = content->parentItem();
    }
    if (object) {
        entry->shown = nullptr;
        object->disconnect(this);
        object->disconnect(entry.get());
        if (shownItem == object)
            shownItem->setVisible(false);
        else
            object->setProperty("visible", false);
        object->deleteLater();
    }
    if (entry->popup)
        giveFocusBack(*entry, shownItem, layer_ && layer_->window() ? layer_->window()->activeFocusItem() : nullptr);
    else
        uncover(*entry, shownItem, above);
    Q_EMIT depthChanged();
}

void NavigationService::cover(NavigationEntry& page)
{
    // Under the page: the page shown so far or, for the first, the screens stacked under the layer.
    QList<QQuickItem*> under;
    for (auto it = entries_.rbegin(); it != entries_.rend() && under.isEmpty(); ++it) {
        if (auto* item = (*it)->popup ? nullptr : qobject_cast<QQuickItem*>((*it)->shown.data()))
            under.append(item);
    }
    if (under.isEmpty() && layer_ && layer_->parentItem()) {
        for (QQuickItem* sibling : layer_->parentItem()->childItems()) {
            if (sibling == layer_)
                break;
            under.append(sibling);
        }
    }
    for (QQuickItem* item : under) {
        if (!item->isEnabled())
            continue;
        item->setEnabled(false);
        page.covered.append(item);
    }
}

void NavigationService::focusPage(const NavigationEntry& page, QQuickItem* item)
{
    // A page that took the focus itself (its first field) keeps it; any other starts at its first
    // control, so that Tab and Escape reach it at all: the control under it has left the chain.
    QQuickWindow* window = item->window();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    if (!window || (focused && item->isAncestorOf(focused)))
        return;
    QQuickItem* first = item->nextItemInFocusChain(true);
    if (!first || !item->isAncestorOf(first))
        return;
    const Qt::FocusReason reason = page.focusReasonBefore;
    const bool keyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                          || reason == Qt::ShortcutFocusReason;
    first->forceActiveFocus(keyboard ? Qt::TabFocusReason : Qt::OtherFocusReason);
}

void NavigationService::uncover(const NavigationEntry& page, const QQuickItem* item, NavigationEntry* above)
{
    if (above) {
        above->covered.append(page.covered);
        return;
    }
    // Where the page left the focus, read before the screens come back: enabled again, a focus
    // scope among them hands the focus to its own item (the rail's first tab).
    QQuickWindow* window = layer_ ? layer_->window() : nullptr;
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    for (const QPointer<QQuickItem>& covered : page.covered) {
        if (covered)
            covered->setEnabled(true);
    }
    giveFocusBack(page, item, focused);
}

void NavigationService::giveFocusBack(const NavigationEntry& shown, const QQuickItem* item, QQuickItem* focused)
{
    // The control that had the focus or, when the page or popup took it away, the nearest scope
    // around it.
    QQuickItem* before = shown.focusBefore;
    const auto usable = [](const QQuickItem* candidate) {
        return candidate && candidate->window() && candidate->isVisible() && candidate->isEnabled();
    };
    for (qsizetype i = 0; !usable(before) && i < shown.scopesBefore.size(); ++i)
        before = shown.scopesBefore[i];
    if (!usable(before))
        return;
    // Only from what went, or from where Qt left the focus (around that control or what went): a
    // page or a dialog that opened meanwhile keeps the focus it took.
    bool fromHere = !focused
                    || (item && (focused == item || item->isAncestorOf(focused) || focused->isAncestorOf(item)));
    for (QQuickItem* around = before; around && !fromHere; around = around->parentItem())
        fromHere = around == focused;
    if (!fromHere)
        return;
    // A control keeps how the focus first came (its ring shows for the keyboard's), yet takes it
    // now as no Tab: a list would take a Tab onto its card for an entry from outside.
    if (before->property("focusReason").isValid()) {
        before->forceActiveFocus(Qt::OtherFocusReason);
        before->setProperty("focusReason", shown.focusReasonBefore);
    } else {
        before->forceActiveFocus(shown.focusReasonBefore);
    }
}

namespace {

QCoro::Task<QVariant> resultOf(std::shared_ptr<NavigationEntry> entry)
{
    if (!entry->completed())
        co_await qCoro(entry.get(), &NavigationEntry::done);
    co_return entry->result();
}

} // namespace

QCoro::Task<QVariant> NavigationService::pushPage(QUrl url, QVariantMap properties)
{
    return resultOf(create(url, properties, false));
}

QCoro::Task<QVariant> NavigationService::showPopup(QUrl url, QVariantMap properties)
{
    return resultOf(create(url, properties, true));
}

void NavigationService::push(const QUrl& url, const QVariantMap& properties)
{
    (void)create(url, properties, false);
}

void NavigationService::open(const QUrl& url, const QVariantMap& properties)
{
    (void)create(url, properties, true);
}

void NavigationService::finish(QObject* shown, const QVariant& result)
{
    // The caller may be any object inside the page or popup: walk up through parents and items.
    for (QObject* candidate = shown; candidate;) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if ((*it)->shown == candidate) {
                remove(*it, result);
                return;
            }
        }
        QObject* next = candidate->parent();
        if (auto* item = qobject_cast<QQuickItem*>(candidate); item && item->parentItem())
            next = next ? next : item->parentItem();
        candidate = next;
    }
}

void NavigationService::closeAll()
{
    while (!entries_.empty())
        remove(entries_.back(), {});
}

void NavigationService::followStatus(QObject* source)
{
    if (statusSource_)
        statusSource_->disconnect(this);
    statusSource_ = source;
    if (!source)
        return;
    const QMetaObject* meta = source->metaObject();
    const int index = meta->indexOfProperty("status");
    if (index < 0) {
        qWarning("NavigationService: the status source has no status property");
        return;
    }
    const QMetaProperty property = meta->property(index);
    lastStatus_ = property.read(source);
    const int slot = metaObject()->indexOfMethod("onStatusNotified()");
    if (property.hasNotifySignal() && slot >= 0)
        connect(source, property.notifySignal(), this, metaObject()->method(slot));
}

void NavigationService::onStatusNotified()
{
    if (!statusSource_)
        return;
    const QVariant status = statusSource_->property("status");
    if (status == lastStatus_)
        return;
    lastStatus_ = status;
    closeAll();
}

} // namespace quorin
