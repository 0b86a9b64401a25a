#pragma once

#include <QCoroTask>
#include <QString>

namespace quorin {

/// Plaintext scratch files (an attachment opened with another application, a backup handed to the
/// share sheet) in `quorin_open` under $XDG_RUNTIME_DIR. The folder is private (mode 0700, owned by
/// this user, not a symbolic link); without a usable runtime folder a private folder of our own in
/// the temporary folder takes its place.
class TempFiles
{
public:
    static inline const QString folderName = QStringLiteral("quorin_open");

    /// A fresh, empty file (mode 0600) for name in the folder, replacing any file of that name; the
    /// caller writes the plaintext into it. Only the name's last path component is used.
    static QCoro::Task<QString> file(QString name);
    /// The folder's path (not created here). Throws FileSystemException without a usable base.
    [[nodiscard]] static QString folder();
    /// Deletes the folder with everything in it; failures are ignored.
    static QCoro::Task<void> wipe();

    /// One safe file name: the last path component, control characters replaced by "_";
    /// "", "." and ".." become "attachment".
    [[nodiscard]] static QString safeName(const QString& name);
};

} // namespace quorin
