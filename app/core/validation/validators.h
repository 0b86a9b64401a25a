#pragma once

#include <QString>

#include <optional>

namespace quorin {

/// Why a password hint is refused.
enum class HintError {
    empty,
    invalidChars,
    tooShortKo, ///< holds Korean letters and counts fewer than 4
    tooShortEn, ///< holds no Korean letters and counts fewer than 6
};

/// The hint checklist of the setup form.
struct HintRules
{
    bool charsOk = false;
    bool lengthOk = false;

    friend bool operator==(const HintRules&, const HintRules&) = default;
};

/// The master-password checklist of the setup form; a password needs all five.
struct PwRules
{
    bool longEnough = false;
    bool mixedCase = false;
    bool hasDigit = false;
    bool hasSymbol = false;
    bool onlyAllowed = false;

    friend bool operator==(const PwRules&, const PwRules&) = default;
};

/// Checks of what the user types into the setup and settings forms.
class Validators
{
public:
    /// None when the hint is acceptable.
    [[nodiscard]] static std::optional<HintError> passwordHint(const QString& text);
    [[nodiscard]] static HintRules hintRules(const QString& text);
    /// Judged on the password as typed; nothing is trimmed.
    [[nodiscard]] static PwRules pwRules(const QString& password);
};

/// True when the text holds anything but printable ASCII (a tab or a line break counts as well).
[[nodiscard]] bool hasNonLatinInput(const QString& text);

} // namespace quorin
