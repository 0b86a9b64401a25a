#include "core/platform/keychain_secret_store.h"

#include "core/crypto/secret_key.h"

#include <qt6keychain/keychain.h>
#include <QCoroSignal>

#include <memory>

namespace quorin {

namespace {

// QtKeychain touches the job after emitting finished, so it may only go once control is back
// in the event loop.
struct DeleteLater
{
    void operator()(QObject* object) const { object->deleteLater(); }
};

template <typename JobType>
std::unique_ptr<JobType, DeleteLater> makeJob(const QString& service, const QString& key)
{
    std::unique_ptr<JobType, DeleteLater> job(new JobType(service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

[[noreturn]] void fail(const char* operation, const QString& key, const QKeychain::Job& job)
{
    throw SecretStoreException(std::string("Keychain ") + operation + " of \"" + key.toStdString()
                               + "\" failed: " + job.errorString().toStdString());
}

QCoro::Task<> run(QKeychain::Job& job)
{
    // start() only queues the work, so the connection below is in place before finished is emitted.
    job.start();
    co_await qCoro(&job, &QKeychain::Job::finished);
}

void wipeText(QString& text)
{
    if (!text.isEmpty() && text.isDetached())
        std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : service_(std::move(service))
{
}

QCoro::Task<std::optional<QByteArray>> KeychainSecretStore::read(QString key)
{
    auto job = makeJob<QKeychain::ReadPasswordJob>(service_, key);
    co_await run(*job);
    if (job->error() == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (job->error() != QKeychain::NoError)
        fail("read", key, *job);
    QString text = job->textData();
    QByteArray value = text.toUtf8();
    wipeText(text);
    co_return value;
}

QCoro::Task<> KeychainSecretStore::write(QString key, QByteArray value)
{
    auto job = makeJob<QKeychain::WritePasswordJob>(service_, key);
    QString text = QString::fromUtf8(value);
    job->setTextData(text);
    wipeText(text);
    wipeBytes(value);
    co_await run(*job);
    if (job->error() != QKeychain::NoError)
        fail("write", key, *job);
}

QCoro::Task<> KeychainSecretStore::remove(QString key)
{
    auto job = makeJob<QKeychain::DeletePasswordJob>(service_, key);
    co_await run(*job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        fail("delete", key, *job);
}

} // namespace quorin
