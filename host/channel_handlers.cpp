#include "channel_handlers.h"

namespace quorin::host {

void installChannelHandlers()
{
    // The text-recognition and bookmark handlers are installed here once they exist; until then a
    // call on either channel is answered as not implemented by MethodChannel itself.
}

} // namespace quorin::host
