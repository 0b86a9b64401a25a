#include "widgets/form_focus.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace quorin {

FormFocus::FormFocus(QObject* parent) : QObject(parent), item_(qobject_cast<QQuickItem*>(parent))
{
    if (!item_)
        return;
    connect(item_, &QQuickItem::windowChanged, this, &FormFocus::watchWindow);
    connect(item_, &QQuickItem::visibleChanged, this, &FormFocus::takeFocusWhenShown);
    watchWindow();
}

FormFocus* FormFocus::qmlAttachedProperties(QObject* object)
{
    return new FormFocus(object);
}

void FormFocus::setFirst(bool first)
{
    if (first_ == first)
        return;
    first_ = first;
    Q_EMIT firstChanged();
    takeFocusWhenShown();
}

void FormFocus::setFollowFocus(bool follow)
{
    if (followFocus_ == follow)
        return;
    followFocus_ = follow;
    Q_EMIT followFocusChanged();
    watchWindow();
}

void FormFocus::setTabMovesFocus(bool moves)
{
    if (tabMovesFocus_ == moves)
        return;
    tabMovesFocus_ = moves;
    Q_EMIT tabMovesFocusChanged();
    if (!item_)
        return;
    if (moves)
        item_->installEventFilter(this);
    else
        item_->removeEventFilter(this);
}

bool FormFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != item_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        || (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    if (QQuickItem* next = item_->nextItemInFocusChain(forward))
        next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FormFocus::setMargin(qreal margin)
{
    if (qFuzzyCompare(margin_, margin))
        return;
    margin_ = margin;
    Q_EMIT marginChanged();
}

void FormFocus::watchWindow()
{
    QQuickWindow* window = item_ && followFocus_ ? item_->window() : nullptr;
    if (window != window_) {
        disconnect(focusConnection_);
        window_ = window;
        if (window_)
            focusConnection_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this,
                                       &FormFocus::onActiveFocusItemChanged);
    }
    takeFocusWhenShown();
}

void FormFocus::takeFocusWhenShown()
{
    if (!first_ || focusTaken_ || focusPending_ || !item_ || !item_->window() || !item_->isVisible())
        return;
    focusPending_ = true;
    // After the rest of the form (and the screen it replaces) has settled: the leaving screen's
    // focused control, or the control that opened this form, would otherwise keep the focus. A form
    // hidden again meanwhile tries once more when it shows.
    QTimer::singleShot(0, this, [this] {
        focusPending_ = false;
        if (!item_ || !item_->window() || !item_->isVisible() || !item_->isEnabled())
            return;
        focusTaken_ = true;
        item_->forceActiveFocus(Qt::OtherFocusReason);
    });
}

void FormFocus::onActiveFocusItemChanged()
{
    if (!followFocus_ || !window_)
        return;
    if (QQuickItem* focused = window_->activeFocusItem())
        scrollIntoView(item_, focused, margin_);
}

namespace {

// A ScrollView scrolls through the Flickable that is its content item.
QQuickItem* scrollingFlickable(QQuickItem* view)
{
    if (!view || view->inherits("QQuickFlickable"))
        return view;
    auto* inner = view->property("contentItem").value<QQuickItem*>();
    return inner && inner->inherits("QQuickFlickable") ? inner : nullptr;
}

/// The Flickable's properties along one axis.
struct Axis
{
    const char* position;
    const char* origin;
    const char* length;
    const char* before;
    const char* after;
};

/// Moves flickable along axis so that the span from start to end shows inside its view of viewLength,
/// with margin to spare where there is room; a span longer than the view shows its start.
void followAxis(QQuickItem* flickable, const Axis& axis, qreal start, qreal end, qreal viewLength, qreal margin)
{
    const qreal position = flickable->property(axis.position).toReal();
    const qreal origin = flickable->property(axis.origin).toReal();
    const qreal lowest = origin - flickable->property(axis.before).toReal();
    const qreal highest = std::max(lowest, origin + flickable->property(axis.length).toReal()
                                               + flickable->property(axis.after).toReal() - viewLength);
    const qreal length = end - start;
    const qreal room = std::max<qreal>(0, std::min(margin, (viewLength - length) / 2));
    qreal target = position;
    if (start - room < position || length + 2 * room > viewLength)
        target = start - room;
    else if (end + room > position + viewLength)
        target = end + room - viewLength;
    target = std::clamp(target, lowest, highest);
    if (!qFuzzyCompare(target + 1, position + 1))
        flickable->setProperty(axis.position, target);
}

} // namespace

bool FormFocus::scrollIntoView(QQuickItem* view, QQuickItem* item, qreal margin)
{
    QQuickItem* flickable = scrollingFlickable(view);
    if (!flickable || !item)
        return false;
    auto* content = flickable->property("contentItem").value<QQuickItem*>();
    if (!content || !content->isAncestorOf(item))
        return false;
    QRectF area = item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
    // Inside a scroller of its own (a long text field) an item shows no more than that scroller's
    // frame: what it keeps scrolled away cannot be brought into view from here.
    for (QQuickItem* p = item->parentItem(); p != content; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        const QRectF frame = p->mapRectToItem(content, QRectF(0, 0, p->width(), p->height()));
        area = area.intersects(frame) ? area.intersected(frame) : frame;
    }
    followAxis(flickable,
               {.position = "contentY", .origin = "originY", .length = "contentHeight", .before = "topMargin",
                .after = "bottomMargin"},
               area.top(), area.bottom(), flickable->height(), margin);
    // A row of chips scrolls sideways; a form whose content is no wider than its view stays put.
    followAxis(flickable,
               {.position = "contentX", .origin = "originX", .length = "contentWidth", .before = "leftMargin",
                .after = "rightMargin"},
               area.left(), area.right(), flickable->width(), margin);
    return true;
}

} // namespace quorin
