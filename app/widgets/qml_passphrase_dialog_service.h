#pragma once

// The password prompt drawn by widgets/PassphraseDialog.qml above a window's content.

#include "widgets/passphrase_dialog.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

namespace quorin {

class QmlPassphraseDialogService : public PassphraseDialogService
{
public:
    /// The dialog is created in engine and shown over parentItem (usually the window's content).
    QmlPassphraseDialogService(QQmlEngine* engine, QQuickItem* parentItem);

    QCoro::Task<std::optional<QString>> showPassphraseDialog(PassphraseDialog config) override;

private:
    QPointer<QQmlEngine> engine_;
    QPointer<QQuickItem> parentItem_;
};

} // namespace quorin
