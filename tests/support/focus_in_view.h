#pragma once

// Whether a keyboard user sees the control that has the focus inside a scrolling form.

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quorin::test {

/// The window's focused item lies inside the visible part of view (a Flickable or a ScrollView).
/// A field inside a scroller of its own counts by what that scroller shows of it.
[[nodiscard]] inline ::testing::AssertionResult focusInView(QQuickItem* view)
{
    QQuickItem* focused = view && view->window() ? view->window()->activeFocusItem() : nullptr;
    if (!focused || !view->isAncestorOf(focused))
        return ::testing::AssertionFailure() << "the focus is not in the form: "
                                             << (focused ? focused->objectName().toStdString() : "none");
    const QRectF placed = focused->mapRectToItem(view, QRectF(0, 0, focused->width(), focused->height()));
    QRectF shown = placed;
    for (QQuickItem* p = focused->parentItem(); p && p != view; p = p->parentItem()) {
        if (p->inherits("QQuickFlickable") && p->parentItem() != view) // not a ScrollView's own
            shown &= p->mapRectToItem(view, QRectF(0, 0, p->width(), p->height()));
    }
    if (!shown.isEmpty() && shown.top() >= -0.5 && shown.bottom() <= view->height() + 0.5)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << focused->objectName().toStdString() << " lies from y " << placed.top() << " to " << placed.bottom()
            << " in a view " << view->height() << " high";
    if (shown != placed)
        failure << ", its own scroller showing y " << shown.top() << " to " << shown.bottom() << " of it";
    return failure;
}

} // namespace quorin::test
