#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quorin {

/// Turns a typed site ("example.com", "example.com:8080/login", "http://host") into an http or
/// https address that can be opened in the browser; none for anything else.
[[nodiscard]] std::optional<QUrl> normalizeSiteUrl(const QString& typed);

} // namespace quorin
