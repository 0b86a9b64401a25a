/*
 * Shows the passphrase prompt as a popup through NavigationService, passing the config's title,
 * message, confirm and minLength values, and turns the popup's answer into the entered text.
 */
#include "widgets/navigation_dialogs.h"

#include "widgets/navigation_service.h"

#include <QUrl>

namespace quorin {

namespace {

const QUrl passphrasePromptUrl(QStringLiteral("qrc:/qt/qml/Quorin/widgets/PassphrasePrompt.qml"));

} // namespace

QCoro::Task<std::optional<QString>> NavigationPassphraseDialogService::showPassphraseDialog(PassphraseDialog config)
{
    QVariantMap properties;
    properties.insert(QString::fromLatin1("title"), config.title);
    properties.insert(QString::fromLatin1("message"), config.message);
    properties.insert(QString::fromLatin1("confirm"), config.confirm);
    properties.insert(QString::fromLatin1("minLength"), config.minLength);
    const QVariant result = co_await navigation_.showPopup(passphrasePromptUrl, properties);
    const QVariantMap map = result.toMap();
    // A dismissal, or any answer that is not a map with a "text" key, yields nullopt. An empty
    // text still counts as an answer.
    if (!map.contains(QString::fromLatin1("text")))
        co_return std::nullopt;
    co_return map.value(QString::fromLatin1("text")).toString();
}

} // namespace quorin
