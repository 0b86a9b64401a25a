/*
 * One process-wide instance, handed to QML with C++ ownership so no engine deletes it; wipe()
 * signals the views, then empties each tracked image provider that still exists.
 */
#include "widgets/screen_secrets.h"

#include "widgets/decrypted_image_provider.h"

#include <QJSEngine>

namespace quorin {

ScreenSecrets* ScreenSecrets::instance()
{
    static ScreenSecrets* const object = new ScreenSecrets();
    return object;
}

ScreenSecrets* ScreenSecrets::create(QQmlEngine*, QJSEngine*)
{
    ScreenSecrets* object = instance();
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
    return object;
}

void ScreenSecrets::track(DecryptedImageProvider* provider)
{
    // A destroyed provider reads as null through its QPointer; pruning those entries here keeps
    // the list from growing.
    providers_.removeAll(nullptr);
    if (provider && !providers_.contains(provider))
        providers_.append(provider);
}

void ScreenSecrets::wipe()
{
    Q_EMIT wipeRequested();
    providers_.removeAll(nullptr);
    for (const auto& provider : providers_)
        provider->clear();
}

} // namespace quorin
