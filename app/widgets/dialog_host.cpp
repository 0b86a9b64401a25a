#include "widgets/dialog_host.h"

#include "widgets/snack_bar_service.h"

#include <QCoreApplication>

namespace quorin {

QCoro::Task<std::optional<QString>> DialogHost::askSavePath(QString title, QString proposedName)
{
    // A dialog that cannot open reaches the caller: the export flows fall back to another way out.
    SaveRequest request{.title = title, .proposedName = proposedName, .extensions = {}, .typeName = {}};
    co_return co_await pickSavePath(std::move(request));
}

QCoro::Task<std::optional<QString>> DialogHost::askFolderPath(QString title, QString startFolder)
{
    FolderRequest request{.title = title, .folder = startFolder};
    co_return co_await pickFolder(std::move(request));
}

QCoro::Task<std::optional<QString>> DialogHost::askOpenPath(QString title)
{
    // Callers of this older interface treat none as a cancel, so a dialog that cannot open is told
    // here, in the application's snack bar, instead of ending the flow without a word.
    try {
        OpenFilesRequest request{.title = title, .extensions = {}, .multiple = false, .typeName = {}};
        const auto paths = co_await pickOpenFiles(std::move(request));
        if (!paths || paths->isEmpty())
            co_return std::nullopt;
        co_return paths->first();
    } catch (const DialogUnavailableException& failure) {
        qWarning("%s", failure.what());
        SnackBarService::instance()->show(qtTrId("dialogs.unavailable"));
    }
    co_return std::nullopt;
}

const QStringList& DialogHost::photoLibraryExtensions()
{
    static const QStringList extensions{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
    return extensions;
}

} // namespace quorin
