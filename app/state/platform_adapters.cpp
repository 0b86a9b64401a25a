// The vault controller's views of the process-wide platform services.

#include "core/crypto/biometric_service.h"
#include "state/owner_authenticator.h"
#include "state/reminder_sync.h"
#include "state/vault_controller.h"

#include <QSettings>

namespace quorin {

namespace {

class BiometricAuthenticator final : public OwnerAuthenticator
{
public:
    QCoro::Task<bool> isAvailable() override { co_return co_await BiometricService::instance().isAvailable(); }
    QCoro::Task<bool> authenticate(QString reason) override
    {
        co_return co_await BiometricService::instance().authenticate(std::move(reason));
    }
};

} // namespace

std::shared_ptr<OwnerAuthenticator> OwnerAuthenticator::platform()
{
    static const auto authenticator = std::make_shared<BiometricAuthenticator>();
    return authenticator;
}

} // namespace quorin
