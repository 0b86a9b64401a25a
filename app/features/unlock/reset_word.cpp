/*
 * Checks a typed factory-reset confirmation against the expected word.
 */
#include "features/unlock/reset_word.h"

namespace quorin {

bool ResetWord::matches(const QString& typed, const QString& word)
{
    // Only the typed side is trimmed; the expected word is normalized but otherwise compared as
    // given.
    return typed.trimmed().normalized(QString::NormalizationForm_C) == word.normalized(QString::NormalizationForm_C);
}

} // namespace quorin
