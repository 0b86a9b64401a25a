#pragma once

namespace quorin::host {

/// Text recognition runs one Tesseract per call on a pool of its own; Tesseract's OpenMP threads
/// on top of that only spin against each other (a page takes 30 times longer on a busy desktop).
/// OpenMP reads its limit from the environment when it is loaded, before main, so when the
/// variable is unset this sets OMP_THREAD_LIMIT=1 and starts the program again in its place.
/// Returns only when the limit was already set or the restart failed.
void limitOpenMpThreads(char* argv[]);

} // namespace quorin::host
