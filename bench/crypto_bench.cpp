// deriveKey with the default parameters beside Debian's argon2 command with the same ones (the
// target: no slower than the command), and sealing/opening of 1 MiB and 64 MiB.
#include "core/crypto/crypto_service.h"

#include <QProcess>
#include <QCoroTask>

#include <benchmark/benchmark.h>

using quorin::CryptoService;
using quorin::KdfParams;
using quorin::SecretKey;

namespace {

// The same password and 16-byte salt for the in-process derivation and the command, so both do the
// same work.
const QString password = QStringLiteral("correct horse battery staple");
const QByteArray salt = "somesalt12345678";

// Returns a bool read from the key's first two bytes, so the derived key is used and its
// derivation cannot be dropped.
QCoro::Task<bool> deriveOnce()
{
    const SecretKey key = co_await CryptoService::instance().deriveKey(KdfParams::defaults(), password, salt);
    co_return key.data()[0] != 0 || key.data()[1] != 0;
}

void deriveKeyDefaults(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(deriveOnce()));
}

// Each iteration starts a new argon2 process, so the time includes starting it as well as the
// derivation.
void argon2CommandDefaults(benchmark::State& state)
{
    const KdfParams params = KdfParams::defaults();
    const QStringList arguments = {QString::fromLatin1(salt), "-id", "-t", QString::number(params.iterations),
                                   "-k", QString::number(params.memory), "-p", QString::number(params.parallelism),
                                   "-l", "32", "-r"};
    for (auto _ : state) {
        QProcess process;
        process.start("argon2", arguments);
        // The password goes in on standard input; closing the channel lets the command read to its
        // end and start.
        process.write(password.toUtf8());
        process.closeWriteChannel();
        // Waits at most 60 s; a timeout or a nonzero exit code marks the benchmark failed and
        // leaves the loop.
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            state.SkipWithError("the argon2 command failed");
            break;
        }
        benchmark::DoNotOptimize(process.readAllStandardOutput());
    }
}

void seal(benchmark::State& state)
{
    CryptoService& crypto = CryptoService::instance();
    const SecretKey key = crypto.newDataKey();
    // state.range(0) is the argument from the registration: 1 << 20 is 1 MiB, 64 << 20 is 64 MiB.
    const QByteArray plaintext(state.range(0), 'p');
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(crypto.encrypt(plaintext, key)));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void open(benchmark::State& state)
{
    CryptoService& crypto = CryptoService::instance();
    const SecretKey key = crypto.newDataKey();
    // Sealed once before the loop, so only decrypt is timed.
    const QByteArray sealed = QCoro::waitFor(crypto.encrypt(QByteArray(state.range(0), 'p'), key));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(crypto.decrypt(sealed, key)));
    // Counts the plaintext size per iteration, so the report gives bytes per second.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(deriveKeyDefaults)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(argon2CommandDefaults)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(seal)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(open)->Arg(1 << 20)->Arg(64 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
