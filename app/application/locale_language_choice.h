#pragma once

#include "l10n/language_choice.h"

#include <QPointer>

namespace quorin {

class LocaleController;

/// The language resolution's view of the LocaleController: its stored choice, and setting it.
class LocaleLanguageChoice : public LanguageChoice
{
    Q_OBJECT

public:
    explicit LocaleLanguageChoice(LocaleController* controller, QObject* parent = nullptr);

    [[nodiscard]] std::optional<QString> chosenLanguage() const override;
    /// Notifies at once; the preference is written afterwards (a failed write keeps the choice).
    void choose(const std::optional<QString>& code) override;

private:
    QPointer<LocaleController> controller_;
};

} // namespace quorin
