#pragma once

#include <QString>

#include <stdexcept>

namespace quorin {

/// The one failure of opening sealed bytes: too short, or the tag does not verify (wrong key or
/// altered bytes). what() is the text form "DecryptionException: <message>".
class DecryptionException : public std::runtime_error
{
public:
    static constexpr const char* tooShortMessage = "Ciphertext too short";
    static constexpr const char* wrongKeyMessage = "Wrong password or corrupted data";

    explicit DecryptionException(const char* message)
        : std::runtime_error(std::string("DecryptionException: ") + message)
        , message_(QString::fromUtf8(message))
    {
    }

    [[nodiscard]] static DecryptionException tooShort() { return DecryptionException(tooShortMessage); }
    [[nodiscard]] static DecryptionException wrongKey() { return DecryptionException(wrongKeyMessage); }

    /// The message without the type name.
    [[nodiscard]] const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

} // namespace quorin
