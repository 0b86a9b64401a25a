/*
 * Registers the host's text-recognition and secure-bookmark channel handlers through one call.
 */
#include "channel_handlers.h"

#include "ocr_handler.h"
#include "secure_bookmark_handler.h"

namespace quorin::host {

void installChannelHandlers()
{
    OcrHandler::install();
    SecureBookmarkHandler::install();
}

} // namespace quorin::host
