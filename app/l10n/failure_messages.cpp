#include "l10n/failure_messages.h"

#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/decryption_exception.h"
#include "core/importer/csv_import_exception.h"
#include "core/platform/preferences_store.h"
#include "core/platform/secret_store.h"
#include "core/storage/file_system_exception.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <new>

namespace quorin {

namespace {

QString osReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        //% "the disk is full"
        return qtTrId("failure.os.diskFull");
    case EACCES:
    case EPERM:
        //% "permission denied"
        return qtTrId("failure.os.permission");
    case EROFS:
        //% "the disk is read-only"
        return qtTrId("failure.os.readOnly");
    case ENOENT:
        //% "it does not exist"
        return qtTrId("failure.os.missing");
    case EIO:
        //% "the disk reported an error"
        return qtTrId("failure.os.io");
    default:
        return {};
    }
}

QString describeFile(const FileSystemException& failure)
{
    // What went wrong comes from the operation's own words (English, from below the screens):
    // only the reading ones are told apart from the rest.
    const QString& what = failure.message();
    const bool reading = what.startsWith(QLatin1String("Cannot read")) || what.startsWith(QLatin1String("Cannot open"))
                         || what.startsWith(QLatin1String("Cannot list")) || what.startsWith(QLatin1String("Not a"));
    const QString& path = failure.path();
    const QString reason = failure.osError() != 0 ? FailureMessages::osError(failure.osError()) : what;
    if (path.isEmpty())
        //% "A file operation failed: %1"
        return qtTrId("failure.file").arg(reason);
    if (reading)
        //% "Couldn't read %1: %2"
        return qtTrId("failure.fileRead").arg(path, reason);
    //% "Couldn't write %1: %2"
    return qtTrId("failure.fileWrite").arg(path, reason);
}

QString describeCsv(const CsvImportException& failure)
{
    switch (failure.reason()) {
    case CsvImportException::Reason::tooLarge:
        //% "The file is larger than %1 MB."
        return qtTrId("failure.csv.tooLarge").arg(failure.limit() / (1024 * 1024));
    case CsvImportException::Reason::tooManyRecords:
        //% "The file has more than %1 rows."
        return qtTrId("failure.csv.tooManyRows").arg(failure.limit());
    case CsvImportException::Reason::cellTooLong:
        //% "Row %1 has a cell longer than %2 characters."
        return qtTrId("failure.csv.cellTooLong").arg(failure.line()).arg(failure.limit());
    case CsvImportException::Reason::unterminatedQuote:
        //% "Line %1: a quoted cell is never closed."
        return qtTrId("failure.csv.unterminatedQuote").arg(failure.line());
    case CsvImportException::Reason::badUtf8:
        //% "Line %1: the text is not valid UTF-8."
        return qtTrId("failure.csv.badUtf8").arg(failure.line());
    }
    return QString::fromUtf8(failure.what());
}

} // namespace

QString FailureMessages::osError(int error)
{
    // One reason, not the same one twice: the system's words only where ours are missing.
    const QString own = osReason(error);
    return own.isEmpty() ? QString::fromLocal8Bit(std::strerror(error)) : own;
}

QString FailureMessages::describe(const std::exception& failure)
{
    if (const auto* backup = dynamic_cast<const InvalidBackupException*>(&failure)) {
        // The file format's own Korean texts stay what the exception carries; the screen words them.
        if (backup->message() == InvalidBackupException::notBackupMessage())
            //% "This is not a Quorin backup file."
            return qtTrId("failure.notBackup");
        //% "The file can't be read as a backup."
        return qtTrId("failure.backupUnreadable");
    }
    if (dynamic_cast<const DecryptionException*>(&failure))
        //% "Wrong password or damaged data."
        return qtTrId("failure.decryption");
    if (const auto* csv = dynamic_cast<const CsvImportException*>(&failure))
        return describeCsv(*csv);
    if (const auto* file = dynamic_cast<const FileSystemException*>(&failure))
        return describeFile(*file);
    if (const auto* keychain = dynamic_cast<const SecretStoreException*>(&failure))
        //% "The system keychain is not available: %1"
        return qtTrId("failure.keychain").arg(keychain->reason());
    if (const auto* preferences = dynamic_cast<const PreferencesException*>(&failure)) {
        if (preferences->operation() == PreferencesException::Operation::read)
            //% "The app's settings couldn't be read from %1."
            return qtTrId("failure.preferencesRead").arg(preferences->path());
        //% "The app's settings couldn't be saved to %1."
        return qtTrId("failure.preferencesSave").arg(preferences->path());
    }
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        //% "Not enough memory."
        return qtTrId("failure.memory");
    return QString::fromUtf8(failure.what());
}

QString FailureMessages::describe(const std::exception_ptr& failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return describe(error);
    } catch (...) {
    }
    //% "Something went wrong."
    return qtTrId("failure.unknown");
}

QString FailureMessages::detail(const std::exception_ptr& failure)
{
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const SecretStoreException& keychain) {
        return keychain.reason();
    } catch (...) {
    }
    return describe(failure);
}

} // namespace quorin
