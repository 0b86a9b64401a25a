/*
 * Serves the application's dialog requests by opening QML dialog files through the
 * NavigationService and turning their loosely typed answers into typed results. Each request
 * builds a property map and awaits show(). show() checks that a window and the file exist, adds
 * the service as the navigation property, pushes a page or opens a popup, and awaits what the
 * dialog hands back. The answer is then checked: an index must lie in range, a date must parse and
 * fall within bounds, and paths must be local files. A dismissal or a malformed answer becomes
 * nullopt. The file pickers first call requirePlatformDialogs and share lastFolder_, so each one
 * starts where the last ended.
 */
#include "widgets/navigation_dialog_host.h"

#include "widgets/desktop_file_dialog.h"
#include "widgets/file_name_filters.h"
#include "widgets/navigation_service.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace quorin {

namespace {

QString isoDate(const QDate& day)
{
    // An unset (invalid) date becomes an empty string, so the dialog gets no bound rather than a
    // malformed one.
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

QVariantList optionList(const QList<ChoiceOption>& options)
{
    // The rows keep the order of request.options, so the index a dialog answers with is the index
    // into that list.
    QVariantList rows;
    for (const ChoiceOption& option : options)
        rows.append(QVariantMap{{QStringLiteral("label"), option.label},
                                {QStringLiteral("subtitle"), option.subtitle},
                                {QStringLiteral("icon"), option.icon},
                                {QStringLiteral("destructive"), option.destructive}});
    return rows;
}

// The paths of a file dialog's answer (a list of URLs as text), none for a cancel.
std::optional<QStringList> localPaths(const QVariant& answer)
{
    // A cancelled file dialog answers with an invalid or null variant.
    if (!answer.isValid() || answer.isNull())
        return std::nullopt;
    QStringList paths;
    for (const QVariant& entry : answer.toList()) {
        const QUrl url(entry.toString());
        // Entries that are not local file URLs are dropped without notice.
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    // No local path is the same as a cancel, so a caller that receives a list can take first()
    // without checking its size.
    if (paths.isEmpty())
        return std::nullopt;
    return paths;
}

// Where a file dialog opens: the first of the folders given that is still there, else the
// documents folder, or the home folder where there is none.
QString startFolder(std::initializer_list<QString> preferred)
{
    // Tried in the order given, skipping empty strings and folders that no longer exist. For
    // example, {"", lastFolder_} uses lastFolder_ if it is still a directory. The result is a file
    // URL in text form, because the dialogs are given URLs.
    for (const QString& folder : preferred)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QUrl::fromLocalFile(folder).toString();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString folder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QUrl::fromLocalFile(folder).toString();
}

// A filter's label: the caller's name for the type, or one that names the types ("Supported files:
// PDF, PNG"). The patterns behind it are not for people to read.
QString supportedLabel(const QStringList& extensions, const QString& typeName)
{
    // No extensions means no label at all, even when a type name is given.
    if (extensions.isEmpty())
        return {};
    if (!typeName.isEmpty())
        return typeName;
    // For example, {"pdf", "png"} with no type name gives "PDF, PNG" in place of %1.
    QStringList names;
    for (const QString& extension : extensions)
        names.append(extension.toUpper());
    //% "Supported files: %1"
    return qtTrId("dialogs.file.supported").arg(names.join(QStringLiteral(", ")));
}

} // namespace

QUrl NavigationDialogHost::dialogUrl(const QString& fileName)
{
    // The file name is appended unchanged, so "ConfirmDialog.qml" resolves inside the dialogs
    // folder of the QML resources.
    return QUrl(QStringLiteral("qrc:/qt/qml/Quorin/widgets/dialogs/") + fileName);
}

QCoro::Task<QVariant> NavigationDialogHost::show(QString fileName, QVariantMap properties, Kind kind)
{
    QQuickItem* layer = navigation_.pageLayer();
    QQmlEngine* engine = layer ? qmlEngine(layer) : nullptr;
    // Without a window's engine, nothing can be shown, and the caller gets an exception rather
    // than a silent empty answer.
    if (!engine)
        throw DialogUnavailableException(QStringLiteral("%1: no window to show it in").arg(fileName));
    const QUrl url = dialogUrl(fileName);
    {
        // The navigation only logs a file that fails to load; a caller must hear of it.
        QQmlComponent component(engine, url);
        // The component is compiled here only to check it, and it is freed at the end of the
        // scope. The navigation service loads the file again itself.
        if (!component.isReady())
            throw DialogUnavailableException(QStringLiteral("%1: %2").arg(fileName, component.errorString()));
    }
    // Overwrites any "navigation" key the caller passed.
    properties.insert(QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&navigation_));
    const int depthBefore = navigation_.depth();
    // pushPage and showPopup create the object before they return, so the depth can be read right
    // away.
    QCoro::Task<QVariant> shown = kind == Kind::popup ? navigation_.showPopup(url, properties)
                                                      : navigation_.pushPage(url, properties);
    // Creating the object (with its properties) runs at once: nothing new on top means it failed.
    if (navigation_.depth() <= depthBefore)
        throw DialogUnavailableException(QStringLiteral("%1: could not be created").arg(fileName));
    // The result is awaited only once creation is known to have succeeded. On the throw above, the
    // unawaited task is simply destroyed.
    co_return co_await std::move(shown);
}

void NavigationDialogHost::requirePlatformDialogs()
{
    QQuickItem* layer = navigation_.pageLayer();
    // Both checks happen before any dialog is created, so a caller learns up front why no file
    // dialog can appear.
    if (!layer || !qmlEngine(layer))
        throw DialogUnavailableException(QStringLiteral("file dialog: no window to show it in"));
    if (!DesktopFileDialog::available())
        throw DialogUnavailableException(QStringLiteral("file dialog: the application runs without Qt Widgets"));
}

QCoro::Task<bool> NavigationDialogHost::confirm(ConfirmRequest request)
{
    const QVariantMap properties{{QStringLiteral("title"), request.title},
        {QStringLiteral("message"), request.message},
        {QStringLiteral("confirmText"), request.confirmText},
        {QStringLiteral("cancelText"), request.cancelText},
        {QStringLiteral("destructive"), request.destructive}};
    const QVariant answer = co_await show(QStringLiteral("ConfirmDialog.qml"), properties, Kind::popup);
    // A dismissal gives an invalid variant and so false. Only an answer that converts to true
    // confirms.
    co_return answer.isValid() && answer.toBool();
}

QCoro::Task<std::optional<int>> NavigationDialogHost::choose(QString fileName, ChoiceRequest request)
{
    const int count = static_cast<int>(request.options.size());
    const QVariantMap properties{{QStringLiteral("title"), request.title},
        {QStringLiteral("message"), request.message},
        {QStringLiteral("options"), optionList(request.options)},
        {QStringLiteral("checked"), request.checked.value_or(-1)}};
    const QVariant answer = co_await show(fileName, properties, Kind::popup);
    bool ok = false;
    const int index = answer.isValid() ? answer.toInt(&ok) : -1;
    // An answer that is not a number, or that falls outside the options, is treated as no choice.
    // With 3 options, an answer of 3 gives nullopt.
    if (!ok || index < 0 || index >= count)
        co_return std::nullopt;
    co_return index;
}

QCoro::Task<std::optional<int>> NavigationDialogHost::chooseOne(ChoiceRequest request)
{
    return choose(QStringLiteral("ChoiceSheet.qml"), std::move(request));
}

QCoro::Task<std::optional<int>> NavigationDialogHost::chooseAction(ChoiceRequest request)
{
    // An action sheet never marks a current option, so the checked index passed to the dialog is
    // always -1.
    request.checked.reset();
    return choose(QStringLiteral("ChoiceSheet.qml"), std::move(request));
}

QCoro::Task<std::optional<int>> NavigationDialogHost::chooseInDialog(ChoiceRequest request)
{
    return choose(QStringLiteral("ChoiceDialog.qml"), std::move(request));
}

QCoro::Task<std::optional<QString>> NavigationDialogHost::askText(TextRequest request)
{
    const QVariantMap properties{{QStringLiteral("title"), request.title},
        {QStringLiteral("message"), request.message},
        {QStringLiteral("label"), request.label},
        {QStringLiteral("placeholder"), request.placeholder},
        {QStringLiteral("initialText"), request.initialText},
        {QStringLiteral("confirmText"), request.confirmText},
        {QStringLiteral("maxLength"), request.maxLength},
        {QStringLiteral("allowEmpty"), request.allowEmpty}};
    const QVariant answer = co_await show(QStringLiteral("TextInputDialog.qml"), properties, Kind::popup);
    const QVariantMap map = answer.toMap();
    // A dismissal gives no map, so there is no "text" key. An empty text that the dialog accepted
    // still comes back as "".
    if (!map.contains(QStringLiteral("text")))
        co_return std::nullopt;
    co_return map.value(QStringLiteral("text")).toString();
}

QCoro::Task<std::optional<QDate>> NavigationDialogHost::pickDate(DateRequest request)
{
    const QVariantMap properties{{QStringLiteral("title"), request.title},
        {QStringLiteral("firstDate"), isoDate(request.first)},
        {QStringLiteral("initialDate"), isoDate(request.initial)},
        {QStringLiteral("lastDate"), isoDate(request.last)}};
    const QVariant answer = co_await show(QStringLiteral("DatePickerDialog.qml"), properties, Kind::popup);
    // Anything but an ISO date string (a dismissal included) parses to an invalid date.
    const QDate day = QDate::fromString(answer.toString(), Qt::ISODate);
    // The grid never offers a day out of range; the check keeps a wrong answer from reaching a flow.
    if (!day.isValid() || (request.first.isValid() && day < request.first)
        || (request.last.isValid() && day > request.last))
        co_return std::nullopt;
    co_return day;
}

QCoro::Task<std::optional<QString>> NavigationDialogHost::pickFolder(FolderRequest request)
{
    requirePlatformDialogs();
    //% "Choose a folder"
    const QString title = request.title.isEmpty() ? qtTrId("dialogs.folder.title") : request.title;
    const QVariantMap properties{{QStringLiteral("title"), title},
                                 {QStringLiteral("folder"), startFolder({request.folder, lastFolder_})}};
    const QVariant answer = co_await show(QStringLiteral("FolderPicker.qml"), properties, Kind::page);
    const std::optional<QStringList> paths = localPaths(answer);
    if (!paths)
        co_return std::nullopt;
    // A folder pick remembers the folder itself, while the file pickers remember the folder that
    // holds the file.
    lastFolder_ = paths->first();
    co_return paths->first();
}

QCoro::Task<std::optional<QStringList>> NavigationDialogHost::pickOpenFiles(OpenFilesRequest request)
{
    requirePlatformDialogs();
    const QVariantMap properties{{QStringLiteral("title"), request.title},
        {QStringLiteral("mode"), request.multiple ? QStringLiteral("openMany") : QStringLiteral("open")},
        {QStringLiteral("folder"), startFolder({lastFolder_})},
        {QStringLiteral("nameFilters"), fileNameFilters(supportedLabel(request.extensions, request.typeName), request.extensions)}};
    const QVariant answer = co_await show(QStringLiteral("PlatformFileDialog.qml"), properties, Kind::page);
    std::optional<QStringList> paths = localPaths(answer);
    // A dialog that returns several files for a single pick is cut down to the first one.
    if (paths && !request.multiple && paths->size() > 1)
        *paths = QStringList{paths->first()};
    if (paths)
        lastFolder_ = QFileInfo(paths->first()).absolutePath();
    co_return paths;
}

QCoro::Task<std::optional<QString>> NavigationDialogHost::pickSavePath(SaveRequest request)
{
    requirePlatformDialogs();
    const QVariantMap properties{{QStringLiteral("title"), request.title},
        {QStringLiteral("mode"), QStringLiteral("save")},
        {QStringLiteral("folder"), startFolder({lastFolder_})},
        {QStringLiteral("proposedName"), request.proposedName},
        // A name typed without an extension gets the first one, or the proposed name's.
        {QStringLiteral("defaultSuffix"), request.extensions.isEmpty() ? QFileInfo(request.proposedName).suffix()
                                                                       : request.extensions.first()},
        {QStringLiteral("nameFilters"), saveNameFilters(supportedLabel(request.extensions, request.typeName), request.extensions)}};
    const QVariant answer = co_await show(QStringLiteral("PlatformFileDialog.qml"), properties, Kind::page);
    const std::optional<QStringList> paths = localPaths(answer);
    if (!paths)
        co_return std::nullopt;
    lastFolder_ = QFileInfo(paths->first()).absolutePath();
    // Only the first path is used. A save dialog names one file.
    co_return paths->first();
}

QCoro::Task<std::optional<PhotoSource>> NavigationDialogHost::askPhotoSource()
{
    ChoiceRequest request;
    // The order here fixes the mapping below: index 0 is the library and index 1 is the camera.
    request.options = {
        {.label = qtTrId("dialogs.photo.gallery"), .subtitle = {}, .icon = QStringLiteral("photoLibrary"), .destructive = false},
        {.label = qtTrId("dialogs.photo.camera"), .subtitle = {}, .icon = QStringLiteral("camera"), .destructive = false},
    };
    const std::optional<int> chosen = co_await chooseAction(std::move(request));
    if (!chosen)
        co_return std::nullopt;
    co_return *chosen == 0 ? PhotoSource::library : PhotoSource::camera;
}

QCoro::Task<std::optional<QString>> NavigationDialogHost::pickPhoto(PhotoRequest request)
{
    // This desktop's picker has no camera; its library is an open dialog for image files, and the
    // picked file comes back unchanged (no scaling, no re-encoding).
    if (request.source == PhotoSource::camera)
        throw PhotoSourceUnavailableException(QStringLiteral("this computer offers no camera to take a photo with"));
    // A single image file, with no type name, so the filter label lists the photo extensions.
    OpenFilesRequest library{.title = qtTrId("dialogs.photo.gallery"), .extensions = photoLibraryExtensions(),
                             .multiple = false, .typeName = {}};
    const std::optional<QStringList> paths = co_await pickOpenFiles(std::move(library));
    if (!paths)
        co_return std::nullopt;
    // pickOpenFiles never returns an empty list, so first() is the picked file.
    co_return paths->first();
}

} // namespace quorin
