#pragma once

// Opens every page, sheet and dialog above the root screen, and hands each caller an awaitable
// result. When the vault's status changes, everything above the root is removed at once and every
// pending result completes with none, so the flows that waited on them end silently. A page keeps
// Tab to itself while it is shown, and the focus goes back where it was when the page closes.

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace quorin {

class NavigationEntry;

class NavigationService : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application's navigation is created by the start-up")

    /// How many pages, sheets and dialogs are open above the root.
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    explicit NavigationService(QObject* parent = nullptr);
    ~NavigationService() override;

    /// The item over the root screen that holds pushed pages; dialogs and sheets open over its window.
    Q_INVOKABLE void setPageLayer(QQuickItem* layer);
    [[nodiscard]] QQuickItem* pageLayer() const { return layer_; }

    /// Pushes a page (an Item filling the layer). Its result is what it hands to finish(), or none.
    [[nodiscard]] QCoro::Task<QVariant> pushPage(QUrl url, QVariantMap properties = {});
    /// Opens a dialog or bottom sheet (a Popup). Closing it without finish() gives none.
    [[nodiscard]] QCoro::Task<QVariant> showPopup(QUrl url, QVariantMap properties = {});

    /// From QML, without awaiting: push a page or open a popup.
    Q_INVOKABLE void push(const QUrl& url, const QVariantMap& properties = {});
    Q_INVOKABLE void open(const QUrl& url, const QVariantMap& properties = {});
    /// Closes a shown page or popup (the item itself, or any item inside it) with its result.
    Q_INVOKABLE void finish(QObject* shown, const QVariant& result = {});
    /// Removes everything above the root at once; every pending result completes with none.
    Q_INVOKABLE void closeAll();

    /// Closes everything whenever the object's "status" property changes value.
    void followStatus(QObject* source);

    [[nodiscard]] int depth() const { return static_cast<int>(entries_.size()); }
    /// The shown object on top, or null.
    [[nodiscard]] QObject* top() const;

Q_SIGNALS:
    void depthChanged();

private:
    [[nodiscard]] std::shared_ptr<NavigationEntry> create(const QUrl& url, const QVariantMap& properties,
                                                          bool popup);
    void remove(std::shared_ptr<NavigationEntry> entry, const QVariant& result);
    /// A page shown over the rest keeps Tab to itself: what lies under it leaves the focus chain.
    void cover(NavigationEntry& page);
    /// The page (item) has just come: the focus moves into it.
    static void focusPage(const NavigationEntry& page, QQuickItem* item);
    /// The page (item) has gone: what it covered comes back (to the page above it, if there is
    /// one, to cover), and the focus goes back to where it was when the page came.
    void uncover(const NavigationEntry& page, const QQuickItem* item, NavigationEntry* above);
    /// The page or popup (item) has gone and left the focus on focused: the control that had the
    /// focus before it came takes it back.
    static void giveFocusBack(const NavigationEntry& shown, const QQuickItem* item, QQuickItem* focused);

private Q_SLOTS:
    void onStatusNotified();

private:

    QPointer<QQuickItem> layer_;
    std::vector<std::shared_ptr<NavigationEntry>> entries_;
    QPointer<QObject> statusSource_;
    QVariant lastStatus_;
};

} // namespace quorin
