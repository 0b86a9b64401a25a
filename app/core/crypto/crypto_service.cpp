/*
 * Seals and opens data with AES-256-GCM through OpenSSL EVP, derives keys with Argon2id and
 * supplies random bytes. A sealed buffer holds the nonce, then the tag, then the ciphertext, so
 * overhead is nonceSize plus tagSize. encryptNow and decryptNow work on whole buffers, Sealer
 * encrypts a stream across update calls and writes the tag in finish, and openInPlace decrypts
 * inside the caller's buffer. encrypt and decrypt run inline up to inlineLimit and otherwise on a
 * QtConcurrent worker, while deriveKey always runs on derivationPool_. Worker failures come back
 * as values and are rethrown on the awaiting side.
 */
#include "core/crypto/crypto_service.h"

#include "core/crypto/decryption_exception.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

#include <argon2.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace quorin {

namespace {

// EVP takes int lengths; big payloads go through in slices.
constexpr qsizetype sliceSize = qsizetype(1) << 30;

// ERR_get_error takes the earliest queued OpenSSL error; clearing the rest keeps stale entries out
// of the next failure's message, such as "AES-GCM init failed: <reason>".
[[noreturn]] void throwOpenSsl(const char* step)
{
    const unsigned long code = ERR_get_error();
    char text[256] = {};
    if (code != 0)
        ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    throw std::runtime_error(std::string("AES-GCM ") + step + " failed"
                             + (code != 0 ? std::string(": ") + text : std::string()));
}

struct CipherContextDeleter
{
    // The unique_ptr deleter frees the context on every path, including each throw.
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

CipherContext newContext()
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        throwOpenSsl("context");
    return context;
}

// These cast QByteArray storage to the unsigned char pointers EVP expects; the non-const overload
// calls data(), which may detach the array.
auto* bytes(QByteArray& array) { return reinterpret_cast<unsigned char*>(array.data()); }
auto* bytes(const QByteArray& array) { return reinterpret_cast<const unsigned char*>(array.constData()); }

// The outcome of one derivation as it crosses back from the worker (exceptions do not cross
// QFuture unless they are QExceptions).
struct DeriveOutcome
{
    // key is empty exactly when error holds the failure text.
    std::optional<SecretKey> key;
    std::string error;
};

} // namespace

CryptoService& CryptoService::instance()
{
    static CryptoService service;
    return service;
}

CryptoService::CryptoService()
{
    // The thread count caps how many Argon2id derivations run at once, and with them their memory
    // use.
    derivationPool_.setMaxThreadCount(maxConcurrentDerivations);
    // Workers do not linger once the derivations are done.
    derivationPool_.setExpiryTimeout(0);
}

CryptoService::~CryptoService()
{
    // Queued derivations finish before the members go; cipher_ may still be null here, and
    // EVP_CIPHER_free accepts null.
    derivationPool_.waitForDone();
    EVP_CIPHER_free(cipher_);
}

EVP_CIPHER* CryptoService::cipher() const
{
    // call_once makes the fetch happen once even when several workers race; a failed fetch leaves
    // null, and every later call then throws.
    std::call_once(cipherLookup_, [this] { cipher_ = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr); });
    if (!cipher_)
        throwOpenSsl("cipher lookup");
    return cipher_;
}

QByteArray CryptoService::encryptNow(const QByteArray& plaintext, const SecretKey& key) const
{
    // For example, a 100-byte plaintext gives overhead + 100 bytes, with the nonce and tag filled
    // in at the front.
    QByteArray sealed(overhead + plaintext.size(), Qt::Uninitialized);
    unsigned char* nonce = bytes(sealed);
    unsigned char* tag = nonce + nonceSize;
    unsigned char* out = tag + tagSize;
    // A fresh random nonce for each sealing means the same plaintext and key give different output
    // every time.
    if (RAND_bytes(nonce, static_cast<int>(nonceSize)) != 1)
        throwOpenSsl("nonce");

    CipherContext context = newContext();
    if (EVP_EncryptInit_ex2(context.get(), cipher(), key.data(), nonce, nullptr) != 1)
        throwOpenSsl("init");
    const unsigned char* in = bytes(plaintext);
    for (qsizetype done = 0; done < plaintext.size();) {
        // Slices of at most 1 GiB keep each length within EVP's int.
        const int slice = static_cast<int>(std::min(sliceSize, plaintext.size() - done));
        int written = 0;
        if (EVP_EncryptUpdate(context.get(), out + done, &written, in + done, slice) != 1)
            throwOpenSsl("update");
        done += written;
    }
    int finalLength = 0;
    // GCM's final step writes no bytes, but it must run before the tag can be read.
    if (EVP_EncryptFinal_ex(context.get(), out + plaintext.size(), &finalLength) != 1)
        throwOpenSsl("final");
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize), tag) != 1)
        throwOpenSsl("tag");
    return sealed;
}

QByteArray CryptoService::decryptNow(const QByteArray& sealed, const SecretKey& key) const
{
    // Anything shorter than the nonce plus tag cannot be a sealed buffer, and it gets its own
    // exception.
    if (sealed.size() < overhead)
        throw DecryptionException::tooShort();
    const unsigned char* nonce = bytes(sealed);
    const unsigned char* tag = nonce + nonceSize;
    const unsigned char* in = tag + tagSize;
    const qsizetype length = sealed.size() - overhead;

    CipherContext context = newContext();
    if (EVP_DecryptInit_ex2(context.get(), cipher(), key.data(), nonce, nullptr) != 1)
        throwOpenSsl("init");
    QByteArray plaintext(length, Qt::Uninitialized);
    unsigned char* out = bytes(plaintext);
    for (qsizetype done = 0; done < length;) {
        const int slice = static_cast<int>(std::min(sliceSize, length - done));
        int written = 0;
        if (EVP_DecryptUpdate(context.get(), out + done, &written, in + done, slice) != 1) {
            wipeBytes(plaintext);
            throwOpenSsl("update");
        }
        done += written;
    }
    // The expected tag is set after all the data and checked by DecryptFinal.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize),
                            const_cast<unsigned char*>(tag))
        != 1) {
        wipeBytes(plaintext);
        throwOpenSsl("tag");
    }
    int finalLength = 0;
    // A failed final check means a wrong key or altered data; it is reported as wrongKey after
    // clearing the OpenSSL error queue.
    if (EVP_DecryptFinal_ex(context.get(), out + length, &finalLength) != 1) {
        // Unverified output is never handed out.
        wipeBytes(plaintext);
        ERR_clear_error();
        throw DecryptionException::wrongKey();
    }
    return plaintext;
}

// The nonce is chosen and the context initialised here; the context is released to the raw pointer
// only after init succeeds, so a failed init frees it.
CryptoService::Sealer::Sealer(const CryptoService& crypto, const SecretKey& key)
{
    if (RAND_bytes(nonce_, static_cast<int>(nonceSize)) != 1)
        throwOpenSsl("nonce");
    CipherContext context = newContext();
    if (EVP_EncryptInit_ex2(context.get(), crypto.cipher(), key.data(), nonce_, nullptr) != 1)
        throwOpenSsl("init");
    context_ = context.release();
}

// The moved-from Sealer keeps a null context, which its destructor frees harmlessly.
CryptoService::Sealer::Sealer(Sealer&& other) noexcept : context_(std::exchange(other.context_, nullptr))
{
    std::copy(std::begin(other.nonce_), std::end(other.nonce_), nonce_);
}

CryptoService::Sealer::~Sealer()
{
    EVP_CIPHER_CTX_free(context_);
}

// out must hold size bytes; GCM writes exactly as many bytes as it reads, so the output lines up
// with the input.
void CryptoService::Sealer::update(const char* in, qsizetype size, char* out)
{
    for (qsizetype done = 0; done < size;) {
        const int slice = static_cast<int>(std::min(sliceSize, size - done));
        int written = 0;
        if (EVP_EncryptUpdate(context_, reinterpret_cast<unsigned char*>(out + done), &written,
                              reinterpret_cast<const unsigned char*>(in + done), slice)
            != 1)
            throwOpenSsl("update");
        done += written;
    }
}

void CryptoService::Sealer::finish(unsigned char* tag)
{
    // GCM finalisation writes nothing, but the API needs an output buffer, so a small unused array
    // is passed.
    unsigned char none[16];
    int finalLength = 0;
    if (EVP_EncryptFinal_ex(context_, none, &finalLength) != 1)
        throwOpenSsl("final");
    if (EVP_CIPHER_CTX_ctrl(context_, EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagSize), tag) != 1)
        throwOpenSsl("tag");
}

// The ciphertext is overwritten with plaintext in the same buffer, and the nonce and tag stay at
// its front. Whenever the tag does not check out, the region is wiped.
void CryptoService::openInPlace(char* sealed, qsizetype size, const SecretKey& key) const
{
    if (size < overhead)
        throw DecryptionException::tooShort();
    auto* nonce = reinterpret_cast<unsigned char*>(sealed);
    unsigned char* tag = nonce + nonceSize;
    unsigned char* text = tag + tagSize;
    const qsizetype length = size - overhead;
    // Unverified output is never handed out.
    const auto wipe = [&] { OPENSSL_cleanse(text, static_cast<std::size_t>(length)); };

    CipherContext context = newContext();
    if (EVP_DecryptInit_ex2(context.get(), cipher(), key.data(), nonce, nullptr) != 1)
        throwOpenSsl("init");
    for (qsizetype done = 0; done < length;) {
        const int slice = static_cast<int>(std::min(sliceSize, length - done));
        int written = 0;
        if (EVP_DecryptUpdate(context.get(), text + done, &written, text + done, slice) != 1) {
            wipe();
            throwOpenSsl("update");
        }
        done += written;
    }
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagSize), tag) != 1) {
        wipe();
        throwOpenSsl("tag");
    }
    int finalLength = 0;
    if (EVP_DecryptFinal_ex(context.get(), text + length, &finalLength) != 1) {
        wipe();
        ERR_clear_error();
        throw DecryptionException::wrongKey();
    }
}

QCoro::Task<QByteArray> CryptoService::encrypt(QByteArray plaintext, const SecretKey& key)
{
    // A payload of up to inlineLimit bytes is sealed on the calling thread, and one byte more goes
    // to a worker.
    if (plaintext.size() <= inlineLimit) {
        QByteArray sealed = encryptNow(plaintext, key);
        // Callers hand over plaintext they no longer need (key bytes among it): wipe our copy.
        wipeBytes(plaintext);
        co_return sealed;
    }
    // The key is copied before the first suspension: the caller's may be gone when the worker runs.
    // (The future is a named local: GCC 12 mishandles temporaries inside a co_await expression.)
    QFuture<QByteArray> sealed = QtConcurrent::run(
        [this, key = SecretKey(key), plaintext = std::move(plaintext)] { return encryptNow(plaintext, key); });
    // The worker owns its copies of the key and plaintext, so the caller's arguments may go away
    // while it runs.
    co_return co_await sealed;
}

QCoro::Task<QByteArray> CryptoService::decrypt(QByteArray sealed, const SecretKey& key)
{
    // The threshold adds overhead, so a payload takes the same route when it is opened as when it
    // was sealed.
    if (sealed.size() <= inlineLimit + overhead)
        co_return decryptNow(sealed, key);
    // QFuture carries only QExceptions across threads, so the worker hands the failure back by value.
    struct Opened
    {
        QByteArray plaintext;
        bool wrongKey = false;
        std::string error;
    };
    QFuture<Opened> work = QtConcurrent::run([this, key = SecretKey(key), sealed = std::move(sealed)] {
        Opened result;
        try {
            result.plaintext = decryptNow(sealed, key);
        } catch (const DecryptionException&) {
            result.wrongKey = true;
        } catch (const std::exception& failure) {
            result.error = failure.what();
        }
        return result;
    });
    // The failure is rebuilt here: a DecryptionException becomes wrongKey, and any other error
    // becomes runtime_error with the same message.
    Opened opened = co_await work;
    if (opened.wrongKey)
        throw DecryptionException::wrongKey();
    if (!opened.error.empty())
        throw std::runtime_error(opened.error);
    co_return std::move(opened.plaintext);
}

SecretKey CryptoService::deriveNow(const DeriveRequest& request)
{
    // The checks run again in the worker, which also covers direct callers of deriveNow.
    KdfParams::checkBounds(request.memory, request.iterations, request.parallelism);
    KdfParams::checkSalt(request.salt);
    QByteArray password = request.password.toUtf8();
    SecretKey key;
    const int status = argon2id_hash_raw(request.iterations, request.memory, request.parallelism,
                                         password.constData(), static_cast<std::size_t>(password.size()),
                                         request.salt.constData(),
                                         static_cast<std::size_t>(request.salt.size()), key.mutableData(),
                                         SecretKey::size);
    // The UTF-8 password bytes are wiped before the status is checked, so they are also wiped when
    // hashing fails.
    wipeBytes(password);
    if (status != ARGON2_OK)
        throw std::runtime_error(std::string("Argon2id failed: ") + argon2_error_message(status));
    return key;
}

QCoro::Task<SecretKey> CryptoService::deriveKey(KdfParams params, QString password, QByteArray salt)
{
    // Refuse crafted parameters before anything waits for a worker.
    params.checkBounds();
    KdfParams::checkSalt(salt);
    DeriveRequest request{std::move(password), std::move(salt), params.memory, params.iterations,
                          params.parallelism};
    QFuture<DeriveOutcome> work = QtConcurrent::run(&derivationPool_, [request = std::move(request)] {
        DeriveOutcome result;
        try {
            result.key.emplace(deriveNow(request));
        } catch (const std::exception& failure) {
            result.error = failure.what();
        }
        return result;
    });
    DeriveOutcome outcome = co_await work;
    // With no key, the worker's message is rethrown on this side as runtime_error.
    if (!outcome.key)
        throw std::runtime_error(outcome.error);
    co_return *outcome.key;
}

QByteArray CryptoService::randomBytes(qsizetype n) const
{
    // RAND_bytes takes an int length, so negative or oversized requests are refused; n == 0
    // returns an empty array without calling RAND_bytes.
    if (n < 0 || n > INT_MAX)
        throw std::invalid_argument("randomBytes: bad length");
    QByteArray out(n, Qt::Uninitialized);
    if (n > 0 && RAND_bytes(bytes(out), static_cast<int>(n)) != 1)
        throwOpenSsl("random");
    return out;
}

SecretKey CryptoService::newDataKey() const
{
    SecretKey key;
    // Fills all SecretKey::size bytes of a fresh key directly from the random generator.
    if (RAND_bytes(key.mutableData(), static_cast<int>(SecretKey::size)) != 1)
        throwOpenSsl("random");
    return key;
}

} // namespace quorin
