#include "core/platform/keychain_secret_store.h"

#include "core/crypto/secret_key.h"

#include <qt6keychain/keychain.h>
#include <QCoreApplication>
#include <QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThread>

#include <functional>
#include <memory>

namespace quorin {

namespace {

// Every keychain job runs on this one thread. A Secret Service lookup is a chain of D-Bus round
// trips whose replies need an idle event loop; on the UI thread the first lookup at start-up would
// wait behind the loading of the window, on its own thread it runs meanwhile.
class KeychainThread
{
public:
    static QObject& context()
    {
        static KeychainThread* instance = new KeychainThread;
        return *instance->context_;
    }

private:
    KeychainThread()
    {
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("keychain"));
        context_ = new QObject;
        context_->moveToThread(thread);
        QObject::connect(thread, &QThread::finished, context_, &QObject::deleteLater);
        thread->start();
        // Ended with the application object, so no job outlives the event loops it reports to.
        qAddPostRoutine([] {
            QThread* thread = context().thread();
            thread->quit();
            thread->wait();
        });
    }

    QObject* context_ = nullptr;
};

struct JobResult
{
    QKeychain::Error error = QKeychain::NoError;
    QString errorString;
    QString text;
};

void wipeText(QString& text)
{
    if (!text.isEmpty() && text.isDetached())
        std::fill(text.begin(), text.end(), QChar(u'\0'));
    text.clear();
}

/// Creates the job with make on the keychain thread, starts it there and resolves with its outcome.
QFuture<JobResult> runJob(std::function<QKeychain::Job*()> make)
{
    auto promise = std::make_shared<QPromise<JobResult>>();
    QFuture<JobResult> future = promise->future();
    promise->start();
    QMetaObject::invokeMethod(&KeychainThread::context(), [promise, make = std::move(make)] {
        QKeychain::Job* job = make();
        job->setAutoDelete(false);
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, job, [promise, job] {
            JobResult result;
            result.error = job->error();
            result.errorString = job->errorString();
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                result.text = read->textData();
            promise->addResult(std::move(result));
            promise->finish();
            // QtKeychain touches the job after emitting finished.
            job->deleteLater();
        });
        job->start();
    }, Qt::QueuedConnection);
    return future;
}

[[noreturn]] void fail(const char* operation, const QString& key, const JobResult& result)
{
    throw SecretStoreException::failed(operation, key, result.errorString);
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : service_(std::move(service))
{
}

void KeychainSecretStore::prepare()
{
    runJob([service = service_] {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(QStringLiteral("quorin_connection_probe"));
        return job;
    });
}

QCoro::Task<std::optional<QByteArray>> KeychainSecretStore::read(QString key)
{
    // Named before co_await: GCC 12 mishandles lambda temporaries inside a co_await expression.
    std::function<QKeychain::Job*()> make = [service = service_, key] {
        auto* job = new QKeychain::ReadPasswordJob(service);
        job->setKey(key);
        return job;
    };
    JobResult result = co_await runJob(std::move(make));
    if (result.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (result.error != QKeychain::NoError)
        fail("read", key, result);
    QByteArray value = result.text.toUtf8();
    wipeText(result.text);
    co_return value;
}

QCoro::Task<> KeychainSecretStore::write(QString key, QByteArray value)
{
    QString text = QString::fromUtf8(value);
    wipeBytes(value);
    // The job copies the text on its own thread; the copy handed over here is wiped once it ran.
    auto shared = std::make_shared<QString>(std::move(text));
    std::function<QKeychain::Job*()> make = [service = service_, key, shared] {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setKey(key);
        job->setTextData(*shared);
        return job;
    };
    JobResult result = co_await runJob(std::move(make));
    wipeText(*shared);
    if (result.error != QKeychain::NoError)
        fail("write", key, result);
}

QCoro::Task<> KeychainSecretStore::remove(QString key)
{
    std::function<QKeychain::Job*()> make = [service = service_, key] {
        auto* job = new QKeychain::DeletePasswordJob(service);
        job->setKey(key);
        return job;
    };
    const JobResult result = co_await runJob(std::move(make));
    if (result.error != QKeychain::NoError && result.error != QKeychain::EntryNotFound)
        fail("delete", key, result);
}

} // namespace quorin
