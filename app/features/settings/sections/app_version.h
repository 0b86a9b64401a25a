#pragma once

#include <QString>

namespace quorin {

/// The application's version as the build sets it ("0.1.0").
[[nodiscard]] QString appVersion();

} // namespace quorin
