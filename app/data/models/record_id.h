#pragma once

#include <QString>

namespace quorin {

/// A new random UUID v4 text without braces, the id of a newly built record.
[[nodiscard]] QString newRecordId();

} // namespace quorin
