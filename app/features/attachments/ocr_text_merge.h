#pragma once

#include <QString>

namespace quorin {

/// The text that recognised text is merged into: existing without its trailing white space, a
/// line feed and the trimmed recognised text; existing unchanged when the recognised text is blank,
/// the trimmed recognised text alone when existing is blank.
[[nodiscard]] QString mergeOcrText(const QString& existing, const QString& ocr);

} // namespace quorin
