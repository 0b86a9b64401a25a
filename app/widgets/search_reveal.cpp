/*
 * Runs the reveal as a chain of callbacks, each after a rendered frame: the field is found by
 * objectName, the page animates so the field nears its top, then the field's own Flickable scrolls
 * to the hit. QPointer captures let each stage stop quietly once the page, field or singleton is
 * gone.
 */
#include "widgets/search_reveal.h"

#include "core/util/hashtags.h"

#include <QEasingCurve>
#include <QJSEngine>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QRectF>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace quorin {

namespace {

qreal maxContentY(const QQuickItem* flickable)
{
    // The largest contentY that still fills the view. Example: originY 0, contentHeight 1000 and
    // height 400 give 600; with contentHeight 300 the max pins it to originY.
    const qreal originY = flickable->property("originY").toReal();
    const qreal contentHeight = flickable->property("contentHeight").toReal();
    return std::max(originY, originY + contentHeight - flickable->height());
}

// Searched through the visual tree too: items made by a Loader or Repeater are not QObject children.
QQuickItem* findInTree(QQuickItem* item, const QString& key)
{
    if (item->objectName() == key)
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findInTree(child, key))
            return found;
    }
    return nullptr;
}

QQuickItem* findField(QQuickItem* page, const QString& key)
{
    if (!page || key.isEmpty())
        return nullptr;
    // findChild covers QObject children first; the tree walk reaches items that are parented only
    // visually.
    if (auto* child = page->findChild<QQuickItem*>(key))
        return child;
    return findInTree(page, key);
}

bool isShown(const QQuickItem* item)
{
    return item && item->window() && item->isVisible();
}

// The first text-editing item found depth-first under item (the field may wrap it in a ScrollView).
QQuickItem* findTextEdit(QQuickItem* item)
{
    if (item->inherits("QQuickTextEdit"))
        return item;
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = findTextEdit(child))
            return found;
    }
    return nullptr;
}

// Runs then once after the next frame of the item's window (or on the next turn of the loop when
// it has none). Always resumes on this thread: the render loop may swap frames on its own thread.
void afterNextFrame(QQuickItem* item, QObject* context, std::function<void()> then)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window) {
        // No frame is swapped without a window, so a zero-delay timer runs then on the next loop
        // turn instead.
        QTimer::singleShot(0, context, std::move(then));
        return;
    }
    // Single-shot so then fires once; queued so it runs on context's thread while frameSwapped may
    // come from the render thread.
    QObject::connect(window, &QQuickWindow::frameSwapped, context, std::move(then),
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    // Requesting an update makes a frame come even when nothing else changed.
    window->update();
}

} // namespace

SearchReveal::SearchReveal(QObject* parent) : QObject(parent) {}

void SearchReveal::callAfterNextFrame(QQuickItem* item, const QJSValue& callback)
{
    if (!callback.isCallable())
        return;
    // The item doubles as context, so the connection ends with it; the guard skips the callback if
    // it is gone.
    QPointer<QQuickItem> guarded(item);
    quorin::afterNextFrame(item, item ? static_cast<QObject*>(item) : this, [guarded, callback]() mutable {
        if (guarded)
            callback.call();
    });
}

SearchReveal* SearchReveal::create(QQmlEngine*, QJSEngine*)
{
    return new SearchReveal();
}

void SearchReveal::revealFirstMatch(const QString& fieldKey, QQuickItem* fieldScroll, QQuickItem* pageScroll,
                                    const QString& query, const QString& text)
{
    const qsizetype offset = firstMatchOffset(text, query);
    if (offset < 0)
        return;

    QPointer<QQuickItem> page(pageScroll);
    QPointer<QQuickItem> inner(fieldScroll);
    QPointer<SearchReveal> self(this);

    auto scrollInsideField = [self, inner, offset](QPointer<QQuickItem> field) {
        if (!self)
            return;
        if (isShown(field) && inner) {
            if (QQuickItem* edit = findTextEdit(field)) {
                QRectF caret;
                // The hit's caret rectangle, in the text edit's coordinates; mapped into the inner
                // Flickable, its top is the hit's distance from the visible top.
                QMetaObject::invokeMethod(edit, "positionToRectangle", Q_RETURN_ARG(QRectF, caret),
                                          Q_ARG(int, static_cast<int>(offset)));
                const QRectF visible = edit->mapRectToItem(inner, caret);
                const qreal lineHeight = caret.height();
                const qreal current = inner->property("contentY").toReal();
                const qreal low = inner->property("originY").toReal();
                const qreal target = std::clamp(current + visible.top() - lineHeight, low, maxContentY(inner));
                inner->setProperty("contentY", target);
            }
        }
        Q_EMIT self->revealFinished();
    };

    auto scrollPage = [self, page, scrollInsideField](QPointer<QQuickItem> field) {
        if (!self)
            return;
        if (!isShown(field)) {
            Q_EMIT self->revealFinished();
            return;
        }
        if (!page) {
            scrollInsideField(field);
            return;
        }
        auto* content = page->property("contentItem").value<QQuickItem*>();
        const qreal fieldTop = field->mapToItem(content ? content : page.data(), QPointF(0, 0)).y();
        const qreal low = page->property("originY").toReal();
        const qreal target =
            std::clamp(fieldTop - SearchReveal::pageAlignment * page->height(), low, maxContentY(page));
        auto* animation = new QPropertyAnimation(page, "contentY", self);
        animation->setDuration(SearchReveal::pageScrollMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        animation->setEndValue(target);
        QObject::connect(animation, &QPropertyAnimation::finished, self,
                         [scrollInsideField, field] { scrollInsideField(field); });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    };

    QQuickItem* anchor = page ? page.data() : fieldScroll;
    // One frame's wait lets the page lay out what this turn created before the field is searched.
    afterNextFrame(anchor, this, [self, page, fieldKey, scrollPage] {
        if (!self)
            return;
        QPointer<QQuickItem> field(findField(page, fieldKey));
        if (field) {
            scrollPage(field);
            return;
        }
        // The page builds its lower parts lazily: jump to its end, then look once more.
        if (!page) {
            Q_EMIT self->revealFinished();
            return;
        }
        page->setProperty("contentY", maxContentY(page));
        // If the field is still missing after this frame, scrollPage gets null and emits
        // revealFinished.
        afterNextFrame(page, self, [self, page, fieldKey, scrollPage] {
            if (self)
                scrollPage(QPointer<QQuickItem>(findField(page, fieldKey)));
        });
    });
}

} // namespace quorin
