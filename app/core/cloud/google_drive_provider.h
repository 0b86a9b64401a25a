#pragma once

#include "core/cloud/cloud_backup_provider.h"

#include <QUrl>

#include <memory>

namespace quorin {

class AuthorizedClient;
class GoogleAuthStrategy;
class SecretStore;

/// Backup files in the application-data folder of the user's Google Drive, over the Drive v3 REST
/// API and the sign-in strategy's authorised client.
class GoogleDriveProvider final : public CloudBackupProvider
{
public:
    /// apiRoot: Google's API root (a local server's in tests), ending in "/".
    GoogleDriveProvider(std::shared_ptr<GoogleAuthStrategy> strategy, QUrl apiRoot);

    /// The desktop sign-in with the build's client over the keychain and the external browser.
    [[nodiscard]] static std::shared_ptr<GoogleAuthStrategy> strategyForPlatform(std::shared_ptr<SecretStore> secrets);
    /// The provider over strategyForPlatform, at Google's API root.
    [[nodiscard]] static std::shared_ptr<GoogleDriveProvider> forPlatform(std::shared_ptr<SecretStore> secrets);

    [[nodiscard]] bool isConfigured() const override;
    [[nodiscard]] std::optional<QString> accountLabel() const override;
    QCoro::Task<bool> isConnected() override;
    QCoro::Task<bool> connect() override;
    QCoro::Task<> disconnect() override;

    QCoro::Task<QList<CloudFile>> list() override;
    QCoro::Task<> upload(QString name, QByteArray bytes) override;
    QCoro::Task<QByteArray> download(CloudFile file) override;
    QCoro::Task<> pruneKeepingLatest(int keep) override;

private:
    /// The authorised client; fails with CloudNotConnectedError when there is none.
    QCoro::Task<std::shared_ptr<AuthorizedClient>> api();
    [[nodiscard]] QUrl filesUrl(const QString& path = {}) const;

    std::shared_ptr<GoogleAuthStrategy> strategy_;
    QUrl apiRoot_;
};

} // namespace quorin
