/*
 * Holds a key in a fixed-size array that is cleansed on destruction. Construction checks the
 * length, copies are plain array copies, and comparison takes constant time. A helper wipes
 * QByteArray copies of key material.
 */
#include "core/crypto/secret_key.h"

#include "data/models/json_fields.h"

#include <openssl/crypto.h>

#include <string>

namespace quorin {

SecretKey::SecretKey() noexcept
    : bytes_{}
{
}

SecretKey SecretKey::fromBytes(const QByteArray& bytes)
{
    return fromBytes(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                     static_cast<std::size_t>(bytes.size()));
}

SecretKey SecretKey::fromBytes(const std::uint8_t* bytes, std::size_t length)
{
    // Any length other than size, for example 16 bytes, throws before anything is copied.
    if (length != size)
        throw FormatException("key: expected " + std::to_string(size) + " bytes, got "
                              + std::to_string(length));
    SecretKey key;
    std::copy(bytes, bytes + size, key.bytes_.begin());
    return key;
}

SecretKey::SecretKey(const SecretKey& other) noexcept
    : bytes_(other.bytes_)
{
}

SecretKey& SecretKey::operator=(const SecretKey& other) noexcept
{
    bytes_ = other.bytes_;
    return *this;
}

SecretKey::~SecretKey()
{
    OPENSSL_cleanse(bytes_.data(), bytes_.size());
}

QByteArray SecretKey::toByteArray() const
{
    return QByteArray(reinterpret_cast<const char*>(bytes_.data()), static_cast<qsizetype>(size));
}

bool SecretKey::operator==(const SecretKey& other) const noexcept
{
    // CRYPTO_memcmp takes the same time wherever the first differing byte lies.
    return CRYPTO_memcmp(bytes_.data(), other.bytes_.data(), size) == 0;
}

void wipeBytes(QByteArray& bytes) noexcept
{
    // Calling data() on a shared array would detach it and wipe only a fresh copy, so shared or
    // empty arrays are left untouched.
    if (bytes.isEmpty() || !bytes.isDetached())
        return;
    OPENSSL_cleanse(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

} // namespace quorin
