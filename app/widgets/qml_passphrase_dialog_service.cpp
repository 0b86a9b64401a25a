/*
 * Creates the QML password dialog with the caller's configuration, opens it, and suspends until
 * the dialog's state finishes or the dialog object is destroyed. A shared promise carries the
 * single answer: whichever of OK, Cancel or destruction comes first completes it, and the rest are
 * ignored. After resuming, the dialog is deleted later if it still exists.
 */
#include "widgets/qml_passphrase_dialog_service.h"

#include <QCoroFuture>
#include <QPromise>
#include <QQmlComponent>

#include <memory>

namespace quorin {

QmlPassphraseDialogService::QmlPassphraseDialogService(QQmlEngine* engine, QQuickItem* parentItem)
    : engine_(engine), parentItem_(parentItem)
{
}

QCoro::Task<std::optional<QString>> QmlPassphraseDialogService::showPassphraseDialog(PassphraseDialog config)
{
    // Without an engine or parent item, both guarded pointers, nothing is shown and the result is
    // none, as for Cancel.
    if (!engine_ || !parentItem_)
        co_return std::nullopt;

    QQmlComponent component(engine_, QUrl(QStringLiteral("qrc:/qt/qml/Quorin/widgets/PassphraseDialog.qml")));
    QObject* created = component.createWithInitialProperties(
        {{QStringLiteral("parent"), QVariant::fromValue<QObject*>(parentItem_.data())},
         {QStringLiteral("title"), config.title},
         {QStringLiteral("message"), config.message},
         {QStringLiteral("confirm"), config.confirm},
         {QStringLiteral("minLength"), config.minLength}});
    if (!created)
        co_return std::nullopt;
    // The guard lets the final deleteLater be skipped when the dialog was already destroyed while
    // awaiting.
    QPointer<QObject> dialog(created);
    auto* state = created->property("state").value<PassphraseDialogState*>();

    // Completed by OK, by Cancel, or by the dialog going away (a lock closes everything above the
    // root); the future resumes this coroutine from the event loop, never from inside a destructor.
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto done = std::make_shared<bool>(false);
    auto complete = [promise, done](std::optional<QString> value) {
        if (*done)
            return;
        *done = true;
        promise->addResult(std::move(value));
        promise->finish();
    };
    if (state) {
        QObject::connect(state, &PassphraseDialogState::finished, created,
                         [complete](bool accepted, const QString& password) {
                             complete(accepted ? std::optional<QString>(password) : std::nullopt);
                         });
    } else {
        // Without a state object no OK can arrive, so the result is none at once, though the
        // dialog still opens.
        complete(std::nullopt);
    }
    QObject::connect(created, &QObject::destroyed, [complete] { complete(std::nullopt); });
    QMetaObject::invokeMethod(created, "open");

    std::optional<QString> result = co_await promise->future();
    if (dialog)
        dialog->deleteLater();
    co_return result;
}

} // namespace quorin
