#pragma once

#include <QString>

namespace quorin {

/// The text as styled text with every match of the search query bold and indigo (styled text, which
/// keeps eliding, has no background colour); escaped, and unmarked when the query is blank.
[[nodiscard]] QString markSearchMatches(const QString& text, const QString& query);

} // namespace quorin
