#pragma once

#include "core/platform/method_channel.h"

#include <QString>

#include <cstdint>

namespace quorin::host {

/// Answers "quorin/secure_bookmark". A bookmark is standard Base64 of the compact JSON
/// {"v":1,"path":…,"dev":…,"ino":…} of the folder's canonical path and identity. "start" opens the
/// folder (O_DIRECTORY|O_NOFOLLOW), reports "stale" when the folder at that path is no longer the
/// one bookmarked, and holds the descriptor under the reply's token until "stop" (published in
/// HeldFolders, so the library writes through it). Every failure replies null, never an error.
/// Runs on the UI thread only.
namespace SecureBookmarkHandler {

void install();

/// Handles one call (what install() registers).
void handle(const MethodCall& call, MethodResult result);

/// The bookmark text of a folder, or an empty text when it is not an openable folder.
QString createBookmark(const QString& path);

} // namespace SecureBookmarkHandler

} // namespace quorin::host
