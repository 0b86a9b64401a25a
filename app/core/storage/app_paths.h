#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

/// Where the vault lives on disk, and the names of every file in it. The data folder is `quorin`
/// in the application-support folder ($XDG_DATA_HOME); earlier versions kept it as `quorin` in the
/// documents folder, and the first resolution in a process migrates that folder over once.
class AppPaths
{
public:
    static inline const QString folderName = QStringLiteral("quorin");
    static inline const QString vaultFileName = QStringLiteral("vault.enc");
    static inline const QString keyfileName = QStringLiteral("keyfile.json");
    static inline const QString attachmentsName = QStringLiteral("attachments");
    static inline const QString reminderScheduleName = QStringLiteral("reminders.enc");
    static inline const QString markerName = QStringLiteral(".migrated");
    static inline const QByteArray markerText = QByteArrayLiteral("REQ-260804");

    /// The data folder in use; the first call resolves it (migrating when needed) and later calls
    /// get the same folder. Concurrent first callers share one resolution.
    static QCoro::Task<QString> root();
    /// `quorin` in the documents folder.
    static QCoro::Task<QString> legacyRoot();
    static QCoro::Task<QString> vaultFile();
    static QCoro::Task<QString> keyfile();
    /// The sealed reminder schedule that the reminder agent fires while the app is closed.
    static QCoro::Task<QString> reminderScheduleFile();
    /// Created (mode 0700) with any missing parents when it does not exist.
    static QCoro::Task<QString> attachmentsDir();
    /// `<id>.enc` in attachmentsDir(); an unsafe id is refused (checkAttachmentId).
    static QCoro::Task<QString> attachmentFile(QString id);
    /// Deletes the data folder, the legacy folder and the remembered root; forgets the root. Every
    /// candidate is tried; the last failure is raised.
    static QCoro::Task<void> wipeRoot();

    /// The one-time migration from the legacy folder into root; returns the folder to use.
    /// Its own failures never escape: they leave the legacy data in place and return it.
    static QCoro::Task<QString> migrateIfNeeded(QString root);

    /// Copies the tree, each file made durable; a symbolic link anywhere fails the copy.
    static void copyTree(const QString& from, const QString& to);
    /// Whether to holds every plain file of from with the same length, and the two top-level data
    /// files byte for byte.
    [[nodiscard]] static bool verifyCopy(const QString& from, const QString& to);
    /// keyfile.json or vault.enc exists directly in folder.
    [[nodiscard]] static bool hasData(const QString& folder);

    /// Throws FileSystemException unless id is usable as one file name: not empty, not "." or
    /// "..", no path separator, no NUL or control character, at most 128 bytes of UTF-8.
    static void checkAttachmentId(const QString& id);

    /// Replaces the application-support and documents folders (tests); forgets the resolved root.
    static void setBaseFolders(std::optional<QString> appSupport, std::optional<QString> documents);

private:
    static QString appSupportFolder();
    static QString documentsFolder();
};

} // namespace quorin
