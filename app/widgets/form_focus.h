#pragma once

// Keyboard focus rules every form shares, as attached properties:
//
//     QuorinTextField { FormFocus.first: true }        // takes the focus when the form appears
//     Flickable { FormFocus.followFocus: true }        // scrolls the focused field into view
//     QQC2.TextArea { FormFocus.tabMovesFocus: true }  // Tab goes on to the next field
//
// `first` gives the item the active focus once, as soon as it is visible in a window: a screen made
// afresh (the unlock form after a lock, a pushed page, an opened dialog) has its first field ready
// for typing, whichever item held the focus before. `followFocus` on a Flickable keeps the window's
// focused item inside the visible part, down and across (a row of chips), whenever the focus moves
// to an item of its content (Tab); on a ScrollView it scrolls the view's Flickable. `tabMovesFocus`
// lets Tab and Shift+Tab go on through the form from a text area, which would otherwise type a tab
// character and keep the focus.

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickItem;
class QQuickWindow;

namespace quorin {

class FormFocus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("FormFocus is an attached property")
    QML_ATTACHED(FormFocus)

    /// The item takes the active focus when it first shows in a window.
    Q_PROPERTY(bool first READ first WRITE setFirst NOTIFY firstChanged)
    /// On a Flickable or a ScrollView: the focused item of its content is scrolled into view.
    Q_PROPERTY(bool followFocus READ followFocus WRITE setFollowFocus NOTIFY followFocusChanged)
    /// Tab and Shift+Tab move the focus on from the item instead of reaching it as keys.
    Q_PROPERTY(bool tabMovesFocus READ tabMovesFocus WRITE setTabMovesFocus NOTIFY tabMovesFocusChanged)
    /// Space kept above and below a field scrolled into view.
    Q_PROPERTY(qreal margin READ margin WRITE setMargin NOTIFY marginChanged)

public:
    explicit FormFocus(QObject* parent);

    static FormFocus* qmlAttachedProperties(QObject* object);

    [[nodiscard]] bool first() const { return first_; }
    void setFirst(bool first);
    [[nodiscard]] bool followFocus() const { return followFocus_; }
    void setFollowFocus(bool follow);
    [[nodiscard]] bool tabMovesFocus() const { return tabMovesFocus_; }
    void setTabMovesFocus(bool moves);
    [[nodiscard]] qreal margin() const { return margin_; }
    void setMargin(qreal margin);

    /// Scrolls view (a Flickable or a ScrollView) so that item (a descendant of its content) lies
    /// inside its visible part, down and across, with margin to spare where there is room; false
    /// when item is not in its content.
    static bool scrollIntoView(QQuickItem* view, QQuickItem* item, qreal margin);

Q_SIGNALS:
    void firstChanged();
    void followFocusChanged();
    void tabMovesFocusChanged();
    void marginChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchWindow();
    void takeFocusWhenShown();
    void onActiveFocusItemChanged();

    QQuickItem* item_;
    QPointer<QQuickWindow> window_;
    QMetaObject::Connection focusConnection_;
    bool first_ = false;
    bool focusTaken_ = false;
    bool focusPending_ = false;
    bool followFocus_ = false;
    bool tabMovesFocus_ = false;
    qreal margin_ = 16;
};

} // namespace quorin
