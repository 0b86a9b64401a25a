/*
 * Resolves the vault's data folder and derives every data path from it. root() runs the resolution
 * once on a worker thread. It migrates the legacy documents-folder tree into the
 * application-support folder (copy, verify, write the marker, then delete the legacy tree), falls
 * back to the legacy folder when that fails, and creates the chosen folder. A single State
 * memoises the folder and the in-flight future. setBaseFolders and wipeRoot bump its generation,
 * so a resolution started before them cannot settle the memo.
 */
#include "core/storage/app_paths.h"

#include "core/storage/durable_file.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/run_in_background.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QStandardPaths>
#include <QtConcurrent>

#include <cerrno>
#include <filesystem>
#include <vector>

#include <sys/stat.h>

namespace quorin {

namespace fs = std::filesystem;

namespace {

// The worker's outcome. resolveSync fills either folder or error, and error carries the exception
// so the awaiting coroutine can rethrow it.
struct Resolution
{
    QString folder;
    std::exception_ptr error;
};

// root is the memoised folder and pending the resolution shared by concurrent callers. generation
// marks which resolution may still write the memo. appSupport and documents, when set, replace the
// standard locations.
struct State
{
    std::optional<QString> root;
    std::optional<QFuture<Resolution>> pending;
    quint64 generation = 0;
    std::optional<QString> appSupport;
    std::optional<QString> documents;
};

State& state()
{
    static State s;
    return s;
}

// Both conversions use QFile's local file-name encoding, so paths round-trip the way QFile sees
// them.
fs::path toFs(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

QString fromFs(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString child(const QString& folder, const QString& name)
{
    return folder + QLatin1Char('/') + name;
}

/// What a migration created, so that a failed one removes only that.
struct Created
{
    std::vector<QString> folders;
    std::vector<QString> files;
};

/// Creates path and its missing parents; our own folder gets mode 0700. Each new folder's entry is
/// synced into its parent.
void makeFolder(const QString& path, Created* created = nullptr)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return;
    std::vector<QString> missing;
    // Walks upward until it reaches an existing folder, collecting the missing ones deepest first.
    // Example: with /a present and clean = /a/b/c, missing becomes [/a/b/c, /a/b]. An existing
    // non-folder, or a symlink (even a dangling one), aborts with ENOTDIR.
    for (QString at = clean; !QFileInfo(at).isDir(); at = QFileInfo(at).absolutePath()) {
        if (QFileInfo(at).exists() || QFileInfo(at).isSymLink())
            throw FileSystemException(QStringLiteral("Not a folder"), at, ENOTDIR);
        missing.push_back(at);
        // Stops at the file-system root so the loop ends even when "/" is not a folder.
        if (at == QLatin1String("/"))
            break;
    }
    // Creates parents before children. Only the requested folder gets 0700; intermediate folders
    // get 0777, reduced by the umask. A folder that appears concurrently (EEXIST) is accepted.
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        const mode_t mode = (*it == clean) ? 0700 : 0777;
        if (::mkdir(QFile::encodeName(*it).constData(), mode) != 0 && errno != EEXIST)
            throw FileSystemException(QStringLiteral("Cannot create folder"), *it, errno);
        if (created)
            created->folders.push_back(*it);
        // Syncing the parent makes the new entry itself survive a crash.
        DurableFile::syncFolder(QFileInfo(*it).absolutePath());
    }
}

[[noreturn]] void raise(const QString& message, const fs::path& path, const std::error_code& error)
{
    throw FileSystemException(message, fromFs(path), error.value());
}

/// Calls visit(entry, relative path) for everything below from, without following links.
template <typename Visit>
void walk(const QString& from, Visit visit)
{
    const fs::path base = toFs(from);
    std::error_code error;
    // directory_options::none does not descend into symlinked folders. Every std::error_code is
    // turned into a FileSystemException.
    fs::recursive_directory_iterator it(base, fs::directory_options::none, error);
    if (error)
        raise(QStringLiteral("Cannot list folder"), base, error);
    for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error)
            raise(QStringLiteral("Cannot list folder"), base, error);
        // symlink_status reports a link as a link rather than as its target.
        const fs::file_status status = it->symlink_status(error);
        if (error)
            raise(QStringLiteral("Cannot read file status"), it->path(), error);
        // Example: from = /d/quorin and entry /d/quorin/attachments/x.enc give
        // "attachments/x.enc".
        visit(*it, status, fromFs(it->path().lexically_relative(base)));
    }
    // Catches an error from the final increment, which also ends the loop.
    if (error)
        raise(QStringLiteral("Cannot list folder"), base, error);
}

void copyTreeTracked(const QString& from, const QString& to, Created* created)
{
    makeFolder(to, created);
    walk(from, [&](const fs::directory_entry& entry, fs::file_status status, const QString& relative) {
        const QString source = fromFs(entry.path());
        const QString target = child(to, relative);
        if (fs::is_symlink(status))
            throw FileSystemException(QStringLiteral("심볼릭 링크는 이전할 수 없습니다"), source);
        if (fs::is_directory(status)) {
            makeFolder(target, created);
            return;
        }
        makeFolder(QFileInfo(target).absolutePath(), created);
        // Records the file only when this copy created it, so a rollback never deletes a file that
        // was already at the target, though that file has been overwritten.
        const bool existed = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
        DurableFile::copy(source, target);
        if (!existed && created)
            created->files.push_back(target);
    });
}

bool sameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly))
        throw FileSystemException(QStringLiteral("Cannot read file"), a);
    if (!second.open(QIODevice::ReadOnly))
        throw FileSystemException(QStringLiteral("Cannot read file"), b);
    constexpr qint64 chunk = 64 * 1024;
    for (;;) {
        const QByteArray x = first.read(chunk);
        const QByteArray y = second.read(chunk);
        // Compares 64 KiB chunks. A length difference shows up as unequal chunks, and equality
        // needs both files to end together without a read error.
        if (x != y)
            return false;
        if (x.isEmpty())
            return first.error() == QFileDevice::NoError && second.error() == QFileDevice::NoError;
    }
}

QString migrateSync(const QString& root, const QString& legacy)
{
    // Nothing is copied when both paths are the same folder, the legacy folder holds no data, or
    // the marker shows a finished migration.
    if (QDir::cleanPath(root) == QDir::cleanPath(legacy))
        return root;
    if (!AppPaths::hasData(legacy))
        return root;
    const QString marker = child(root, AppPaths::markerName);
    if (QFileInfo::exists(marker))
        return root;

    Created created;
    try {
        copyTreeTracked(legacy, root, &created);
        if (!AppPaths::verifyCopy(legacy, root))
            throw FileSystemException(QStringLiteral("마이그레이션 검증 실패"), root);
        // Every copy is already synced with its folder, so the marker never precedes the data.
        DurableFile::write(marker, AppPaths::markerText);
    } catch (...) {
        // A marker present after a failure means the data was already copied, verified and marked,
        // so root is kept and nothing is rolled back.
        if (QFileInfo::exists(marker))
            return root;
        // Files go first, then folders in reverse creation order, so children are removed before
        // their parents.
        for (const QString& file : created.files)
            QFile::remove(file);
        for (auto it = created.folders.rbegin(); it != created.folders.rend(); ++it)
            QDir(*it).removeRecursively();
        // Falls back to the legacy folder while it still holds data, else to root.
        return AppPaths::hasData(legacy) ? legacy : root;
    }
    // Deletion errors are ignored: the marker already keeps any legacy leftovers from being
    // migrated again.
    std::error_code ignored;
    fs::remove_all(toFs(legacy), ignored);
    return root;
}

Resolution resolveSync(const QString& appSupport, const QString& documents)
{
    // Runs on the worker. Any exception, including one from makeFolder, is captured into the
    // Resolution instead of escaping the thread.
    try {
        const QString root = child(appSupport, AppPaths::folderName);
        const QString folder = migrateSync(root, child(documents, AppPaths::folderName));
        makeFolder(folder);
        return {folder, nullptr};
    } catch (...) {
        return {{}, std::current_exception()};
    }
}

} // namespace

QString AppPaths::appSupportFolder()
{
    // An override from setBaseFolders wins. Otherwise an empty standard location is an error.
    if (state().appSupport)
        return *state().appSupport;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty())
        throw FileSystemException(QStringLiteral("Cannot find the application-support folder"), {});
    return QDir::cleanPath(folder);
}

QString AppPaths::documentsFolder()
{
    if (state().documents)
        return *state().documents;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        throw FileSystemException(QStringLiteral("Cannot find the documents folder"), {});
    return QDir::cleanPath(folder);
}

void AppPaths::setBaseFolders(std::optional<QString> appSupport, std::optional<QString> documents)
{
    State& s = state();
    s.appSupport = std::move(appSupport);
    s.documents = std::move(documents);
    s.root.reset();
    s.pending.reset();
    ++s.generation;
}

QCoro::Task<QString> AppPaths::root()
{
    State& s = state();
    if (s.root)
        // A copy: QCoro 0.8 moves from a non-const lvalue given to co_return.
        co_return QString(*s.root);
    // Only the first caller starts the job. The base folders are read here, on the caller's side,
    // so a missing location throws before any job exists.
    if (!s.pending) {
        const QString appSupport = appSupportFolder();
        const QString documents = documentsFolder();
        s.pending = QtConcurrent::run(
            [appSupport, documents] { return resolveSync(appSupport, documents); });
    }
    // The generation and future are captured before suspending, because setBaseFolders or wipeRoot
    // may replace them meanwhile.
    const quint64 generation = s.generation;
    const QFuture<Resolution> pending = *s.pending;
    const Resolution resolution = co_await pending;
    // Example: callers A and B await the same future. A resumes first, clears pending and stores
    // root. B finds pending empty and leaves the memo alone, but returns the same folder. After a
    // generation bump, neither touches the new state.
    if (s.generation == generation && s.pending) {
        // The first caller to resume settles the memo; a failure lets the next call start over.
        s.pending.reset();
        if (!resolution.error)
            s.root = resolution.folder;
    }
    // Every waiter gets the failure rethrown.
    if (resolution.error)
        std::rethrow_exception(resolution.error);
    co_return resolution.folder;
}

QCoro::Task<QString> AppPaths::legacyRoot()
{
    co_return child(documentsFolder(), folderName);
}

QCoro::Task<QString> AppPaths::vaultFile()
{
    const QString folder = co_await root();
    co_return child(folder, vaultFileName);
}

QCoro::Task<QString> AppPaths::keyfile()
{
    const QString folder = co_await root();
    co_return child(folder, keyfileName);
}

QCoro::Task<QString> AppPaths::reminderScheduleFile()
{
    const QString folder = co_await root();
    co_return child(folder, reminderScheduleName);
}

QCoro::Task<QString> AppPaths::attachmentsDir()
{
    const QString base = co_await root();
    const QString folder = child(base, attachmentsName);
    // Cheap when the folder exists: makeFolder returns right after its isDir check.
    makeFolder(folder);
    co_return folder;
}

QCoro::Task<QString> AppPaths::attachmentFile(QString id)
{
    // Checked before root is resolved, so an invalid id fails without touching the disk.
    checkAttachmentId(id);
    const QString folder = co_await attachmentsDir();
    co_return child(folder, id + QStringLiteral(".enc"));
}

void AppPaths::checkAttachmentId(const QString& id)
{
    const auto refuse = [&id] {
        throw FileSystemException(QStringLiteral("Invalid attachment id"), id);
    };
    // The limit counts UTF-8 bytes, not characters: 43 three-byte characters make 129 bytes and
    // are refused. NUL falls under Other_Control.
    if (id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..") ||
        id.contains(QLatin1Char('/')) || id.toUtf8().size() > 128)
        refuse();
    for (const QChar c : id) {
        if (c.category() == QChar::Other_Control)
            refuse();
    }
}

QCoro::Task<void> AppPaths::wipeRoot()
{
    State& s = state();
    std::vector<QString> candidates;
    // Candidates are cleaned and kept unique, so one folder reached two ways is deleted once.
    const auto add = [&candidates](const QString& path) {
        const QString clean = QDir::cleanPath(path);
        if (std::find(candidates.begin(), candidates.end(), clean) == candidates.end())
            candidates.push_back(clean);
    };
    std::exception_ptr failure;
    // A failed folder lookup is recorded but does not stop deleting the memoised root.
    try {
        add(child(appSupportFolder(), folderName));
        const QString legacy = co_await legacyRoot();
        add(legacy);
    } catch (...) {
        failure = std::current_exception();
    }
    // The remembered root may be the legacy folder after a failed migration.
    if (s.root)
        add(*s.root);

    try {
        // Captures candidates by copy for the background job. symlink_status makes a link count as
        // present and lets remove_all drop the link itself; absent paths are skipped. Each
        // candidate is tried, and only the last failure is kept.
        auto removeAll = [candidates] {
        std::exception_ptr lastFailure;
        for (const QString& candidate : candidates) {
            std::error_code error;
            const fs::path path = toFs(candidate);
            if (!fs::exists(fs::symlink_status(path, error)))
                continue;
            fs::remove_all(path, error);
            if (error)
                lastFailure = std::make_exception_ptr(
                    FileSystemException(QStringLiteral("Cannot delete folder"), candidate, error.value()));
        }
        if (lastFailure)
            std::rethrow_exception(lastFailure);
        };
        co_await runInBackground(std::move(removeAll));
    } catch (...) {
        failure = std::current_exception();
    }

    // The state is reset even on failure, so the next root() resolves afresh, and the generation
    // bump orphans any resolution in flight.
    s.root.reset();
    s.pending.reset();
    ++s.generation;
    // When both steps fail, the deletion failure replaces the lookup failure.
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<QString> AppPaths::migrateIfNeeded(QString root)
{
    const QString legacy = co_await legacyRoot();
    auto migrate = [root, legacy] { return migrateSync(root, legacy); };
    co_return co_await runInBackground(std::move(migrate));
}

void AppPaths::copyTree(const QString& from, const QString& to)
{
    copyTreeTracked(from, to, nullptr);
}

bool AppPaths::verifyCopy(const QString& from, const QString& to)
{
    // First requires the target to hold data. Sizes are compared for every regular file, and full
    // bytes only for the keyfile and vault, since only top-level entries have those exact relative
    // paths. After the first mismatch, the remaining entries are walked but skipped.
    if (!hasData(to))
        return false;
    bool same = true;
    walk(from, [&](const fs::directory_entry& entry, fs::file_status status, const QString& relative) {
        if (!same || !fs::is_regular_file(status))
            return;
        const QString source = fromFs(entry.path());
        const QFileInfo copy(child(to, relative));
        if (!copy.exists() || copy.size() != QFileInfo(source).size())
            same = false;
        else if (relative == keyfileName || relative == vaultFileName)
            same = sameBytes(source, copy.absoluteFilePath());
    });
    return same;
}

bool AppPaths::hasData(const QString& folder)
{
    return QFileInfo::exists(child(folder, keyfileName)) ||
           QFileInfo::exists(child(folder, vaultFileName));
}

} // namespace quorin
