#include "core/util/picture_decode_limit.h"

#include <QImageReader>

namespace quorin {

void PictureDecodeLimit::apply()
{
    // Written once: decoders on other threads read the limit as they allocate.
    static const bool applied = [] {
        QImageReader::setAllocationLimit(megabytes);
        return true;
    }();
    (void)applied;
}

} // namespace quorin
