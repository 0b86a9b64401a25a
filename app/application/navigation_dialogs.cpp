/*
 * Builds file-open and passphrase prompts on the navigation service. Each pushes or pops up a QML
 * page with its settings and turns the value the page returns into an optional string.
 */
#include "application/navigation_dialogs.h"

#include "application/navigation_service.h"

#include <QUrl>

namespace quorin {

QCoro::Task<std::optional<QString>> NavigationOpenFileDialog::askOpenPath(QString title)
{
    const QVariant chosen = co_await navigation_.pushPage(
        QUrl(QStringLiteral("qrc:/qt/qml/Quorin/application/OpenFileDialog.qml")), {{QStringLiteral("title"), title}});
    const QUrl url = chosen.toUrl();
    // An invalid or non-local URL gives nullopt.
    if (!url.isValid() || !url.isLocalFile())
        co_return std::nullopt;
    co_return url.toLocalFile();
}

QCoro::Task<std::optional<QString>> NavigationPassphraseDialogService::showPassphraseDialog(PassphraseDialog config)
{
    const QVariant result = co_await navigation_.showPopup(
        QUrl(QStringLiteral("qrc:/qt/qml/Quorin/application/PassphrasePrompt.qml")),
        {{QStringLiteral("title"), config.title},
         {QStringLiteral("message"), config.message},
         {QStringLiteral("confirm"), config.confirm},
         {QStringLiteral("minLength"), config.minLength}});
    const QVariantMap map = result.toMap();
    // Only a map with a text key counts as an answer; an empty text still returns an empty string.
    if (!map.contains(QStringLiteral("text")))
        co_return std::nullopt;
    co_return map.value(QStringLiteral("text")).toString();
}

} // namespace quorin
