#pragma once

namespace quorin::host {

/// Installs the host's handlers of the native method channels ("quorin/ocr",
/// "quorin/secure_bookmark") through MethodChannel. Called before the App's QML is loaded.
void installChannelHandlers();

} // namespace quorin::host
