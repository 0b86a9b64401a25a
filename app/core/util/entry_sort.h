#pragma once

namespace quorin {

/// Order of the memo and archive lists; the preferences store its position.
enum class EntrySort {
    updatedDesc, ///< last updated first
    updatedAsc,  ///< oldest update first
    titleAsc,    ///< title A to Z, ignoring case
    titleDesc,   ///< title Z to A, ignoring case
};

} // namespace quorin
