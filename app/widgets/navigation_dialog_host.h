#pragma once

// The application's dialog host: each dialog is a QML file of widgets/dialogs/, opened through the
// NavigationService, so that a change of the vault's status closes it like every other popup and
// its caller sees none.

#include "widgets/dialog_host.h"

#include <QUrl>
#include <QVariant>
#include <QVariantMap>

namespace quorin {

class NavigationService;

class NavigationDialogHost : public DialogHost
{
public:
    explicit NavigationDialogHost(NavigationService& navigation) : navigation_(navigation) {}

    QCoro::Task<bool> confirm(ConfirmRequest request) override;
    QCoro::Task<std::optional<int>> chooseOne(ChoiceRequest request) override;
    QCoro::Task<std::optional<int>> chooseAction(ChoiceRequest request) override;
    QCoro::Task<std::optional<int>> chooseInDialog(ChoiceRequest request) override;
    QCoro::Task<std::optional<QString>> askText(TextRequest request) override;
    QCoro::Task<std::optional<QDate>> pickDate(DateRequest request) override;
    QCoro::Task<std::optional<QString>> pickFolder(FolderRequest request) override;
    QCoro::Task<std::optional<QStringList>> pickOpenFiles(OpenFilesRequest request) override;
    QCoro::Task<std::optional<QString>> pickSavePath(SaveRequest request) override;
    QCoro::Task<std::optional<PhotoSource>> askPhotoSource() override;
    QCoro::Task<std::optional<QString>> pickPhoto(PhotoRequest request) override;

    /// The dialog files (tests open them directly).
    [[nodiscard]] static QUrl dialogUrl(const QString& fileName);

private:
    enum class Kind { popup, page };
    /// Opens the dialog and awaits what it hands to finish(); throws DialogUnavailableException
    /// when it cannot be created.
    QCoro::Task<QVariant> show(QString fileName, QVariantMap properties, Kind kind);
    /// Throws when the file and folder dialogs cannot be shown (no window, no Qt Widgets).
    void requirePlatformDialogs();
    QCoro::Task<std::optional<int>> choose(QString fileName, ChoiceRequest request);

    NavigationService& navigation_;
    /// The folder of the last file or folder chosen in a file dialog, in memory for this run only:
    /// the next dialog opens there.
    QString lastFolder_;
};

} // namespace quorin
