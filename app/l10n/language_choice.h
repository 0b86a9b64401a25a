#pragma once

// The user's choice of interface language, as the language resolution reads it. The preferences
// layer implements it over its stored "quorin_locale"; MemoryLanguageChoice serves tests and
// start-up before that layer exists.

#include <QObject>
#include <QString>

#include <optional>

namespace quorin {

class LanguageChoice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The chosen language code as stored ("ko"), or none when the system decides.
    [[nodiscard]] virtual std::optional<QString> chosenLanguage() const = 0;
    /// Sets the choice (none: follow the system). Notifies at once; storing may finish later.
    virtual void choose(const std::optional<QString>& code) = 0;

Q_SIGNALS:
    void chosenLanguageChanged();
};

/// A choice kept in memory only.
class MemoryLanguageChoice : public LanguageChoice
{
    Q_OBJECT

public:
    explicit MemoryLanguageChoice(std::optional<QString> initial = std::nullopt, QObject* parent = nullptr)
        : LanguageChoice(parent), code_(std::move(initial))
    {
    }

    [[nodiscard]] std::optional<QString> chosenLanguage() const override { return code_; }
    void choose(const std::optional<QString>& code) override
    {
        code_ = code;
        ++chooseCount;
        Q_EMIT chosenLanguageChanged();
    }

    /// How often choose was called, also with an unchanged value.
    int chooseCount = 0;

private:
    std::optional<QString> code_;
};

} // namespace quorin
