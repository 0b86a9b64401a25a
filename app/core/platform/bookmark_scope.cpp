/*
 * Ends a bookmark access by handing its token to the host's stop.
 */
#include "core/platform/bookmark_scope.h"

#include "core/platform/secure_bookmark.h"

namespace quorin {

QCoro::Task<void> BookmarkScope::release() const
{
    co_await SecureBookmark::stop(token);
}

} // namespace quorin
