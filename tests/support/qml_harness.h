#pragma once

// Loads real QML of the App module in an offscreen window and drives it like a user would.

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app_entry.h"
#include "l10n/app_localizations.h"

#include <memory>

namespace quorin::test {

/// Whether an item, or a popup (a sheet, a dialog: not an item), is on screen.
[[nodiscard]] inline bool isShown(const QObject* object)
{
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
        return item->isVisible();
    return object && object->property("visible").toBool();
}

class QmlHarness
{
public:
    QmlHarness()
    {
        // The style can be set only before the first engine of the process loads any control.
        static const bool styled = [] {
            QQuickStyle::setStyle(QStringLiteral("Material"));
            return true;
        }();
        (void)styled;
        // Keeps the App library (its QML module and resources) linked into every test program.
        (void)quorin::appRootUrl();
        // The texts are installed as at start-up.
        (void)quorin::AppLocalizations::instance();
        engine_ = std::make_unique<QQmlApplicationEngine>();
        engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }

    /// Loads a QML document whose root is a Window (or ApplicationWindow); fails the test on errors.
    QQuickWindow* load(const QByteArray& qml)
    {
        QQmlComponent component(engine_.get());
        component.setData(qml, QUrl(QStringLiteral("qrc:/harness/Test.qml")));
        root_ = component.create();
        if (!root_) {
            ADD_FAILURE() << component.errorString().toStdString();
            return nullptr;
        }
        window_ = qobject_cast<QQuickWindow*>(root_.data());
        if (!window_) {
            ADD_FAILURE() << "the test document's root is not a window";
            return nullptr;
        }
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_))
            ADD_FAILURE() << "window not exposed";
        return window_;
    }

    ~QmlHarness()
    {
        delete root_.data();
        engine_.reset();
    }

    [[nodiscard]] QQmlApplicationEngine* engine() const { return engine_.get(); }
    [[nodiscard]] QQuickWindow* window() const { return window_; }

    /// The object with this objectName anywhere under the window (popups included).
    template <typename T = QQuickItem>
    T* find(const QString& name) const
    {
        if (!root_)
            return nullptr;
        if (T* found = root_->findChild<T*>(name))
            return found;
        return findInTree<T>(window_->contentItem(), name);
    }

    /// Clicks the middle of an item.
    void click(QQuickItem* item) const
    {
        ASSERT_NE(item, nullptr);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    void clickAt(QPoint scenePoint) const { QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, scenePoint); }

    /// Gives an item the focus and types text into it.
    void type(QQuickItem* item, const QString& text) const
    {
        ASSERT_NE(item, nullptr);
        item->forceActiveFocus();
        typeText(text);
    }

    /// Types text into whatever has the focus, one key event per character.
    void typeText(const QString& text) const
    {
        for (const QChar c : text) {
            const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 128
                                    ? static_cast<Qt::Key>(c.toUpper().unicode())
                                    : (c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown);
            QTest::sendKeyEvent(QTest::Press, window_, key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, window_, key, QString(c), Qt::NoModifier);
        }
    }

    void pressKey(Qt::Key key) const { QTest::keyClick(window_, key); }

    /// Runs the event loop until cond holds or timeoutMs passes; returns cond's last value.
    template <typename Cond>
    static bool waitFor(Cond cond, int timeoutMs = 5000)
    {
        return QTest::qWaitFor(cond, timeoutMs);
    }

private:
    template <typename T>
    static T* findInTree(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            if (T* typed = qobject_cast<T*>(item))
                return typed;
        if (T* found = item->findChild<T*>(name))
            return found;
        const auto children = item->childItems();
        for (QQuickItem* child : children) {
            if (T* found = findInTree<T>(child, name))
                return found;
        }
        return nullptr;
    }

    std::unique_ptr<QQmlApplicationEngine> engine_;
    QPointer<QObject> root_;
    QPointer<QQuickWindow> window_;
};

} // namespace quorin::test
