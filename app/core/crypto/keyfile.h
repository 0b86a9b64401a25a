#pragma once

#include "core/crypto/kdf_params.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorin {

/// The parsed key file: the data key sealed under a key derived from the master password, with
/// the derivation's parameters and salt, and the password hint.
struct Keyfile
{
    /// Largest key file that is read; anything bigger is not one of ours.
    static constexpr qsizetype maxSize = 64 * 1024;

    QByteArray salt;
    KdfParams kdf;
    QByteArray wrappedKey;
    std::optional<QString> hint;

    /// {"version":2,"kdf":{…},"salt":…,"wrappedKey":…,"hint":…}; hint is "" when there is none.
    [[nodiscard]] Json toJson() const;
    /// The compact UTF-8 JSON text that is stored.
    [[nodiscard]] QByteArray serialize() const;
    /// Reads stored text; throws FormatException when it is not a key file (not JSON, too big or
    /// too deep, a missing or mistyped field, bad Base64, parameters or salt out of bounds).
    [[nodiscard]] static Keyfile parse(const QByteArray& text);
};

} // namespace quorin
