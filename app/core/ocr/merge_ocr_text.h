#pragma once

#include <QString>

namespace quorin {

/// The description with recognised text added: the trimmed text after a line feed, the
/// description's trailing blanks and blank lines dropped first. Blank text leaves the description
/// as it is; a blank description gives the trimmed text alone.
[[nodiscard]] QString mergeOcrText(const QString& existing, const QString& ocr);

} // namespace quorin
