#pragma once

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorin {

/// A 32-byte AES-256 key held only in memory. Every copy wipes its bytes (OPENSSL_cleanse) when it is
/// dropped, so keys never linger in freed memory. Make one with CryptoService (newDataKey,
/// deriveKey) or from stored bytes with fromBytes.
class SecretKey
{
public:
    static constexpr std::size_t size = 32;

    /// Throws FormatException unless bytes is exactly 32 bytes long.
    [[nodiscard]] static SecretKey fromBytes(const QByteArray& bytes);
    [[nodiscard]] static SecretKey fromBytes(const std::uint8_t* bytes, std::size_t length);

    SecretKey(const SecretKey& other) noexcept;
    SecretKey& operator=(const SecretKey& other) noexcept;
    ~SecretKey();

    [[nodiscard]] const std::uint8_t* data() const noexcept { return bytes_.data(); }

    /// A copy of the raw bytes. The caller owns the copy and should wipe it (wipeBytes) when done.
    [[nodiscard]] QByteArray toByteArray() const;

    /// Constant-time comparison.
    [[nodiscard]] bool operator==(const SecretKey& other) const noexcept;

private:
    friend class CryptoService;
    SecretKey() noexcept;
    [[nodiscard]] std::uint8_t* mutableData() noexcept { return bytes_.data(); }

    std::array<std::uint8_t, size> bytes_;
};

/// Overwrites the buffer's bytes with zeros before it is released. A buffer shared with other
/// QByteArrays is left alone (detaching would only wipe a fresh copy).
void wipeBytes(QByteArray& bytes) noexcept;

} // namespace quorin
