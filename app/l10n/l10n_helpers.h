#pragma once

// Texts in the active language for the validators' verdicts, event kinds and the field names of an
// entry's edit history.

#include "core/validation/file_rules.h"
#include "core/validation/validators.h"
#include "data/models/event_date.h"

#include <QString>

namespace quorin {

class L10nHelpers
{
public:
    [[nodiscard]] static QString hintErrorMessage(HintError error);
    /// The size named is FileRules' one limit, whatever the source.
    [[nodiscard]] static QString fileErrorMessage(FileError error, AttachmentSource source);
    [[nodiscard]] static QString eventKindLabel(EventKind kind);
    /// The label of a history field key; an unknown key comes back unchanged.
    [[nodiscard]] static QString fieldLabel(const QString& key);
};

} // namespace quorin
