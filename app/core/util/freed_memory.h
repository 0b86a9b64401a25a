#pragma once

#include <QtGlobal>

namespace quorin {

/// Gives the pages of freed heap memory back to the system. glibc keeps the pages of a freed
/// buffer that lies inside its heap (as large ones do once it has raised its mapping threshold),
/// so work that drops buffers of megabytes one after another calls this to keep the process's
/// peak near what it really holds. (What a thread's heap holds at its top stays, as glibc gives
/// that back only by itself.) Cheap next to such buffers; a no-op without glibc.
void giveBackFreedMemory();

/// giveBackFreedMemory when at least this many bytes were just freed.
inline constexpr qsizetype freedMemoryWorthGivingBack = 1024 * 1024;

} // namespace quorin
