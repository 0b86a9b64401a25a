#pragma once

// The dialogs that screen flows await: confirmations, choice sheets and dialogs, text input, the
// date picker, the platform's folder, open and save dialogs, and the photo source sheet and picker.
// Every call ends with none (false for a confirmation) when the user cancels or presses Escape,
// and when the vault's status changes while the dialog is open. A dialog that cannot be shown at
// all (a missing QML module, a broken file) throws DialogUnavailableException; it never crashes.
//
// The app's host is NavigationDialogHost; tests drive flows with ScriptedDialogHost
// (tests/support/scripted_dialog_host.h). The host is also the save and open dialog of
// core/platform, so flows pass it to shareOrSaveFile as it is.

#include "core/platform/folder_dialog.h"
#include "core/platform/open_file_dialog.h"
#include "core/platform/save_file_dialog.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace quorin {

/// A dialog could not be created; what() names the dialog and Qt's reason.
class DialogUnavailableException : public std::runtime_error
{
public:
    explicit DialogUnavailableException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The photo picker was asked for a source it does not have (on this desktop: the camera).
class PhotoSourceUnavailableException : public std::runtime_error
{
public:
    explicit PhotoSourceUnavailableException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A yes/no question. Only the confirm button answers yes; Cancel, Escape and a lock answer no.
struct ConfirmRequest
{
    QString title;
    QString message;
    /// The yes button ("Continue", "Delete", "Erase everything").
    QString confirmText;
    /// The no button; empty means the common "Cancel".
    QString cancelText;
    /// The yes button is filled in the theme's error colour.
    bool destructive = false;
};

/// One row of a choice sheet or choice dialog.
struct ChoiceOption
{
    QString label;
    /// A smaller second line; empty for none.
    QString subtitle;
    /// A QuorinIcon name shown at the row's start; empty for none.
    QString icon;
    /// The icon in the theme's error colour.
    bool destructive = false;
};

/// A list of rows of which the user picks one; the answer is the row's index.
struct ChoiceRequest
{
    QString title;
    /// A line under the title; empty for none.
    QString message;
    QList<ChoiceOption> options;
    /// The row that carries a check mark at its end (single-choice sheets); none for action lists.
    std::optional<int> checked;
};

/// One line of text. OK is enabled only while the text is acceptable.
struct TextRequest
{
    QString title;
    QString message;
    /// The field's label above it; empty for none.
    QString label;
    /// Grey hint text inside the empty field.
    QString placeholder;
    QString initialText;
    /// The OK button; empty means the common "OK".
    QString confirmText;
    /// At most this many characters (0: no limit).
    int maxLength = 0;
    /// Whether an empty (or all-blank) text may be accepted.
    bool allowEmpty = false;
};

/// A day between first and last (both included); the picker opens on initial, moved into range.
struct DateRequest
{
    QDate first;
    QDate initial;
    QDate last;
    /// Empty means the common "Select date".
    QString title;
};

struct FolderRequest
{
    QString title;
    /// The folder the dialog opens in; empty: the one last used in this run, else the documents.
    QString folder;
};

struct OpenFilesRequest
{
    QString title;
    /// Extensions without the dot, matched without regard to case; empty means every file.
    QStringList extensions;
    /// Several files at once, or exactly one.
    bool multiple = true;
    /// The filter's name with its pattern ("CSV file (*.csv)"); empty: the extensions' own names.
    QString typeName;
};

struct SaveRequest
{
    QString title;
    /// The proposed file name (in the folder last used in this run, else the documents folder).
    QString proposedName;
    /// Extensions without the dot offered as the filter; empty means every file.
    QStringList extensions;
    /// The filter's name with its pattern ("Quorin backup (*.quorin)"); empty: the extensions' own names.
    QString typeName;
};

enum class PhotoSource {
    library,
    camera,
};

/// The photo picker's options; on this desktop the width and quality take no effect and the
/// picked file is returned unchanged.
struct PhotoRequest
{
    PhotoSource source = PhotoSource::library;
    int maxWidth = 2400;
    int imageQuality = 90;
};

class DialogHost : public SaveFileDialog, public OpenFileDialog, public FolderDialog
{
public:
    ~DialogHost() override = default;

    /// True only when the user pressed the confirm button.
    virtual QCoro::Task<bool> confirm(ConfirmRequest request) = 0;
    /// A bottom sheet with one row per option, the checked one marked; the chosen row's index.
    virtual QCoro::Task<std::optional<int>> chooseOne(ChoiceRequest request) = 0;
    /// A bottom sheet of actions (icon, label, subtitle per row); the chosen row's index.
    virtual QCoro::Task<std::optional<int>> chooseAction(ChoiceRequest request) = 0;
    /// The same rows in a dialog in the middle of the window, with a Cancel button.
    virtual QCoro::Task<std::optional<int>> chooseInDialog(ChoiceRequest request) = 0;
    /// The accepted text as typed (not trimmed).
    virtual QCoro::Task<std::optional<QString>> askText(TextRequest request) = 0;
    /// A month grid (Sunday first) between the request's bounds; the picked day.
    virtual QCoro::Task<std::optional<QDate>> pickDate(DateRequest request) = 0;
    /// The platform's folder dialog; the chosen folder's path.
    virtual QCoro::Task<std::optional<QString>> pickFolder(FolderRequest request) = 0;
    /// The platform's open dialog; the chosen files' paths in the dialog's order (never empty).
    virtual QCoro::Task<std::optional<QStringList>> pickOpenFiles(OpenFilesRequest request) = 0;
    /// The platform's save dialog; the chosen path.
    virtual QCoro::Task<std::optional<QString>> pickSavePath(SaveRequest request) = 0;
    /// The sheet with "Choose from gallery" and "Take a photo".
    virtual QCoro::Task<std::optional<PhotoSource>> askPhotoSource() = 0;
    /// One photo from the source, as a file path. The camera throws PhotoSourceUnavailableException
    /// on this desktop.
    virtual QCoro::Task<std::optional<QString>> pickPhoto(PhotoRequest request) = 0;

    /// SaveFileDialog: pickSavePath with the title and proposed name, no filter.
    QCoro::Task<std::optional<QString>> askSavePath(QString title, QString proposedName) final;
    /// OpenFileDialog: pickOpenFiles for one file of any type.
    QCoro::Task<std::optional<QString>> askOpenPath(QString title) final;
    /// FolderDialog: pickFolder with the title and the folder it opens in.
    QCoro::Task<std::optional<QString>> askFolderPath(QString title, QString startFolder) final;

    /// The extensions a photo pick from the library offers: those the photo rules accept. Another
    /// picture typed by name into the dialog is still refused, with the photo rules' message.
    [[nodiscard]] static const QStringList& photoLibraryExtensions();
};

} // namespace quorin
