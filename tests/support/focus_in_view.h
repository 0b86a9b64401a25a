#pragma once

// Whether a keyboard user sees the control that has the focus inside a scrolling form.

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace quorin::test {

/// The objectName of the item that has the keyboard focus in window ("" for none).
[[nodiscard]] inline QString focusedName(const QQuickWindow* window)
{
    const QQuickItem* item = window ? window->activeFocusItem() : nullptr;
    return item ? item->objectName() : QString();
}

/// The window's focused item lies inside the visible part of view (a Flickable or a ScrollView),
/// across and down.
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
    if (!shown.isEmpty() && shown.top() >= -0.5 && shown.bottom() <= view->height() + 0.5 && shown.left() >= -0.5
        && shown.right() <= view->width() + 0.5)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << focused->objectName().toStdString() << " lies from (" << placed.left() << ", " << placed.top()
            << ") to (" << placed.right() << ", " << placed.bottom() << ") in a view " << view->width() << " by "
            << view->height();
    if (shown != placed)
        failure << ", its own scroller showing y " << shown.top() << " to " << shown.bottom() << " of it";
    return failure;
}

/// The focus ring of the window's focused item is shown whole inside view (a list or a row that
/// clips its content).
[[nodiscard]] inline ::testing::AssertionResult focusRingInView(QQuickItem* view)
{
    QQuickItem* focused = view && view->window() ? view->window()->activeFocusItem() : nullptr;
    if (!focused)
        return ::testing::AssertionFailure() << "nothing has the focus";
    const QList<QQuickItem*> rings = focused->findChildren<QQuickItem*>(QStringLiteral("focusRing"));
    for (QQuickItem* ring : rings) {
        if (!ring->isVisible())
            continue;
        const QRectF placed = ring->mapRectToItem(view, QRectF(0, 0, ring->width(), ring->height()));
        if (placed.top() >= -0.5 && placed.left() >= -0.5 && placed.bottom() <= view->height() + 0.5
            && placed.right() <= view->width() + 0.5)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << focused->objectName().toStdString() << "'s ring lies from ("
                                             << placed.left() << ", " << placed.top() << ") to (" << placed.right()
                                             << ", " << placed.bottom() << ") in a view " << view->width() << " by "
                                             << view->height();
    }
    return ::testing::AssertionFailure() << focused->objectName().toStdString() << " shows no focus ring";
}

/// From order's first item, which has the focus, presses Tab through the rest of order and
/// Shift+Tab back: after each press the next named item has the focus and shows inside view.
inline void tabThrough(QQuickWindow* window, QQuickItem* view, const QStringList& order)
{
    ASSERT_EQ(focusedName(window).toStdString(), order.first().toStdString());
    const auto press = [&](qsizetype next, bool back) {
        QTest::keyClick(window, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        const char* key = back ? "Shift+Tab" : "Tab";
        ASSERT_EQ(focusedName(window).toStdString(), order[next].toStdString()) << key << " to item " << next;
        EXPECT_TRUE(focusInView(view)) << key << " to item " << next;
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(press(i, false));
    for (qsizetype i = order.size() - 2; i >= 0; --i)
        ASSERT_NO_FATAL_FAILURE(press(i, true));
}

} // namespace quorin::test
