#pragma once

// The temporary files that the app's own replacing writes leave behind when the process dies in
// the middle of one (a crash, kill -9, power loss): a 35 MB backup stays on disk for good unless
// something removes it. A sweep matches only the names those writes give, one kind of folder at a
// time, and never removes a temporary file that a write is still filling, in this process or
// another: every writer holds an exclusive lock (flock) on its temporary file from creation until
// the file has been renamed or removed, and a sweep removes only files whose lock it can take.

#include <QCoroTask>
#include <QString>
#include <QStringView>

namespace quorin {

class StaleTemporaries
{
public:
    /// The kinds of folder the app writes into, each with the names of its own temporary files.
    enum class Folder {
        /// The data folder: "vault.enc.tmp", and ".<file>.<16 hex digits>.tmp" of the files kept
        /// there (keyfile.json, vault.enc, reminders.enc, .migrated).
        data,
        /// The data folder's attachments: "<id>.tmp.enc" and ".<id>.enc.<16 hex digits>.tmp" for
        /// the ids the app makes (UUID v4).
        attachments,
        /// A folder a backup is exported into: ".<name>.quorin.<16 hex digits>.tmp".
        exportedBackups,
        /// The automatic backup's folder: ".quorin-<hex digits>.tmp".
        automaticBackups,
    };

    /// Whether name is a temporary file the app writes into that kind of folder.
    [[nodiscard]] static bool matches(Folder kind, QStringView name);

    /// Removes the stale temporary files of that kind directly in the folder open at dirFd (no
    /// recursion, no symbolic links); returns how many. Failures are ignored: what cannot be
    /// removed now is tried again by the next sweep. Blocking.
    static int sweep(int dirFd, Folder kind);
    /// The same for a folder path; 0 when the folder cannot be opened.
    static int sweep(const QString& folder, Folder kind);

    /// At start-up: the data folder and its attachments, on a worker. Never throws.
    static QCoro::Task<> sweepDataFolder();
    /// Before a backup is exported to path: the export temporaries in that file's folder, on a
    /// worker. Never throws.
    static QCoro::Task<> sweepExportsBeside(QString path);

    /// Removes the file at path unless a writer holds it; true when it is gone (or was never
    /// there). A writer about to reuse a fixed temporary name calls this first.
    static bool removeUnlessHeld(const QString& path);
};

/// A writer's hold on the temporary file it has just created (exclusively): the lock a sweep
/// respects, kept on a descriptor of its own so that it lasts past the file's close until the
/// rename. Move-only; releases the lock when destroyed.
class HeldTemporary
{
public:
    HeldTemporary() = default;
    ~HeldTemporary();
    HeldTemporary(HeldTemporary&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    HeldTemporary& operator=(HeldTemporary&& other) noexcept;
    HeldTemporary(const HeldTemporary&) = delete;
    HeldTemporary& operator=(const HeldTemporary&) = delete;

    /// Takes the lock on the file open at fd. False when a sweep removed the file between its
    /// creation and the lock (errno ENOENT): the caller closes fd and creates the file again; false
    /// with another errno when no descriptor could be had.
    [[nodiscard]] bool take(int fd);

private:
    void release();

    int fd_ = -1;
};

} // namespace quorin
