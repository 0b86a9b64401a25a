#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace quorin {

class SaveFileDialog;

enum class ShareFileOutcome {
    shared,
    saved,
    cancelled,
};

/// Writing a file the user chose failed; nothing was put at the path.
class FileWriteException : public std::runtime_error
{
public:
    FileWriteException(const QString& message, QString path);

    [[nodiscard]] const QString& path() const { return path_; }

private:
    QString path_;
};

/// Lets the user save the bytes through the save dialog, proposing the file name (also the
/// dialog's title), and writes them durably to the chosen path, readable by the owner only (0600).
/// On this platform the outcome is
/// saved or cancelled, never shared. Throws FileWriteException when writing fails; an existing
/// file at the path is then left as it was.
QCoro::Task<ShareFileOutcome> shareOrSaveFile(SaveFileDialog& dialog, QByteArray bytes,
                                              QString fileName);

} // namespace quorin
