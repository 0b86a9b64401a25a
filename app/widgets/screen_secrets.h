#pragma once

// Drops what the views hold of the vault's secrets when it locks: password fields clear their text
// on wipeRequested, and every registered image provider of decrypted images is emptied.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace quorin {

class DecryptedImageProvider;

class ScreenSecrets : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    [[nodiscard]] static ScreenSecrets* instance();
    static ScreenSecrets* create(QQmlEngine*, QJSEngine*);

    /// Empties the provider at every wipe (not owned: the engine owns its providers).
    void track(DecryptedImageProvider* provider);

    /// Clears password fields and decrypted images; called when the vault stops being open.
    Q_INVOKABLE void wipe();

Q_SIGNALS:
    void wipeRequested();

private:
    // Not default-constructible from outside, so QML uses create() and shares the one instance.
    ScreenSecrets() = default;
    QList<QPointer<DecryptedImageProvider>> providers_;
};

} // namespace quorin
