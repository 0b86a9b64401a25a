#pragma once

// Brings the first search hit of an editor's long text field into view: the page scrolls so that
// the field's top stands at 15 % of its height, then the field scrolls inside itself so that the
// hit's line is its second visible line. Neither the text nor the caret is touched.

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace quorin {

class SearchReveal : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double pageAlignment = 0.15;
    static constexpr int pageScrollMs = 250;

    explicit SearchReveal(QObject* parent = nullptr);
    static SearchReveal* create(QQmlEngine*, QJSEngine*);

    /// fieldKey is the field's objectName inside pageScroll (a Flickable); fieldScroll is the
    /// field's own Flickable (or null when it does not scroll). Returns at once; the scrolling
    /// happens after the next frame. Nothing happens when the text holds no hit of query.
    Q_INVOKABLE void revealFirstMatch(const QString& fieldKey, QQuickItem* fieldScroll, QQuickItem* pageScroll,
                                      const QString& query, const QString& text);

    /// Calls callback once after the next frame of item's window is drawn: what a layout placed
    /// in this turn of the event loop stands where it is shown by then.
    Q_INVOKABLE void callAfterNextFrame(QQuickItem* item, const QJSValue& callback);

Q_SIGNALS:
    /// Emitted when a reveal has done all it could (for tests and callers that chain on it).
    void revealFinished();
};

} // namespace quorin
