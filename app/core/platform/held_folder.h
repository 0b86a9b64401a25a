#pragma once

// The host's "start" on the bookmark channel opens the folder and keeps its descriptor until
// "stop". Host and library run in one process, so the host publishes each open folder here under
// its token, and the library's bookmarked folder target works through that descriptor instead of
// looking the path up again: a folder renamed, replaced or swapped for a link after "start" cannot
// redirect a write.

#include <QHash>
#include <QString>

#include <memory>
#include <mutex>

namespace quorin {

/// An open folder descriptor (O_DIRECTORY) and the path it was opened by. Closes it when the last
/// user lets go, so an operation still running after "stop" keeps a valid descriptor.
class HeldFolder
{
public:
    /// Takes ownership of fd.
    HeldFolder(int fd, QString path) : fd_(fd), path_(std::move(path)) {}
    ~HeldFolder();
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;

    [[nodiscard]] int fd() const { return fd_; }
    [[nodiscard]] const QString& path() const { return path_; }

private:
    int fd_;
    QString path_;
};

/// The process-wide table of held folders by token.
class HeldFolders
{
public:
    static void hold(const QString& token, std::shared_ptr<const HeldFolder> folder);
    /// Removes the token's entry; returns it (null when the token was not held).
    static std::shared_ptr<const HeldFolder> release(const QString& token);
    [[nodiscard]] static std::shared_ptr<const HeldFolder> find(const QString& token);
    [[nodiscard]] static int count();

private:
    static std::mutex& mutex();
    static QHash<QString, std::shared_ptr<const HeldFolder>>& table();
};

} // namespace quorin
