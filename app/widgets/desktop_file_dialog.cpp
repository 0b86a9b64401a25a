#include "widgets/desktop_file_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <optional>

namespace quorin {

namespace {

// Whether a file can be made in the folder: tried, not guessed from the mode bits, which tell
// nothing on a read-only mount and everything is allowed to root.
bool canCreateIn(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".quorin-probe-XXXXXX")));
    return probe.open();
}

// Qt makes its widgets only for its own dialog, never for a native one.
bool usesQtsOwnDialog(const QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) != nullptr;
}

// Qt's own dialog starts its name column wide and cuts the others ("PDF...ent", "12/17/...:46 AM"):
// the size, type and date as wide as their texts, the name the rest.
void showColumnsWhole(QFileDialog& dialog)
{
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

// Qt's dialog, with a save, or a choice of folder, that checks the chosen place before it closes:
// every folder chosen here is one the app writes into. The check runs only in Qt's own widget
// dialog: a native one has closed by the time its answer comes, and the caller's write reports the
// failure then.
class CheckedFileDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    /// The folder chosen in Qt's own dialog, once it was accepted.
    [[nodiscard]] const std::optional<QString>& chosenFolder() const { return chosenFolder_; }

    void accept() override
    {
        if (!usesQtsOwnDialog(*this)) {
            QFileDialog::accept();
            return;
        }
        if (fileMode() == QFileDialog::Directory) {
            acceptFolder();
            return;
        }
        if (acceptMode() != QFileDialog::AcceptSave) {
            QFileDialog::accept();
            return;
        }
        const QString path = selectedFiles().value(0);
        const QFileInfo target(path);
        // An empty name or a folder: Qt's dialog keeps it open or enters the folder.
        if (path.isEmpty() || target.isDir()) {
            QFileDialog::accept();
            return;
        }
        if (!canCreateIn(target.absolutePath()) || (target.exists() && !target.isWritable())) {
            //% "Can't save to %1. Choose another folder."
            tell(qtTrId("dialogs.save.cannotWrite").arg(QDir::toNativeSeparators(path)));
            return;
        }
        if (!target.exists()) {
            acceptConfirmed();
            return;
        }
        // Qt asks the same question in a nested event loop, which a lock could end by deleting the
        // dialog under it; this box waits without one.
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                        .arg(target.fileName()),
                                    QMessageBox::Yes | QMessageBox::No, this);
        box->setObjectName(QStringLiteral("replaceQuestion"));
        box->setDefaultButton(QMessageBox::No);
        box->setAttribute(Qt::WA_DeleteOnClose);
        connect(box, &QMessageBox::finished, this, [this, box] {
            if (box->clickedButton() == box->button(QMessageBox::Yes))
                acceptConfirmed();
        });
        box->open();
    }

private:
    void acceptFolder()
    {
        const std::optional<QString> folder = typedOrShownFolder();
        if (!folder) {
            // Qt's own words for it, in its catalogue.
            tell(QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
                     .arg(nameField() ? nameField()->text().trimmed() : QString()));
            return;
        }
        if (!canCreateIn(*folder)) {
            forgetSelectedFolder();
            tell(qtTrId("dialogs.save.cannotWrite").arg(QDir::toNativeSeparators(*folder)));
            return;
        }
        chosenFolder_ = folder;
        // Not Qt's accept, which takes a folder left selected in its list (the refused one, or the
        // shown folder itself, which it selects whenever the name field is emptied) over the name
        // typed after it, and accepts without the check above.
        QDialog::accept();
    }

    [[nodiscard]] QLineEdit* nameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

    /// The folder named in the name field (a name in the shown folder, or a whole path); with no
    /// name of the user's, the one folder picked in the list, else the shown folder. None when the
    /// name is of no folder.
    [[nodiscard]] std::optional<QString> typedOrShownFolder() const
    {
        const QString typed = nameField() ? nameField()->text().trimmed() : QString();
        // Quoted names are the list's selection, which Qt writes into the field.
        if (typed.isEmpty() || typed.startsWith(u'"')) {
            const QStringList picked = selectedFiles();
            return picked.size() == 1 ? QDir::cleanPath(picked.first()) : directory().absolutePath();
        }
        const QFileInfo folder(directory().absoluteFilePath(QDir::fromNativeSeparators(typed)));
        if (!folder.isDir())
            return std::nullopt;
        return QDir::cleanPath(folder.absoluteFilePath());
    }

    // A refused folder left selected in the list would come back with the next name typed.
    void forgetSelectedFolder()
    {
        // The list and the detail view share one selection (the sidebar's, of places, is another).
        if (auto* view = findChild<QAbstractItemView*>(QStringLiteral("listView")); view && view->selectionModel())
            view->selectionModel()->clearSelection();
    }

    void acceptConfirmed()
    {
        setOption(QFileDialog::DontConfirmOverwrite, true);
        QFileDialog::accept();
    }

    void tell(const QString& message)
    {
        auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("cannotWriteMessage"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The next name is typed where the refused one was, in this dialog (without a window
        // manager the focus would go to the window under the pointer).
        connect(box, &QMessageBox::finished, this, [this] {
            activateWindow();
            if (QLineEdit* name = nameField()) {
                name->setFocus();
                name->selectAll();
            }
        });
        box->open();
    }

    std::optional<QString> chosenFolder_;
};

// Deletes the dialog once no event loop runs inside it: Qt's own dialog asks some questions in a
// nested loop ("File not found"), and deleting it under that loop would crash when it returns.
void dispose(QPointer<QFileDialog> dialog, int loopLevel)
{
    QTimer::singleShot(0, [dialog, loopLevel] {
        if (!dialog)
            return;
        if (QThread::currentThread()->loopLevel() > loopLevel) {
            dispose(dialog, loopLevel);
            return;
        }
        delete dialog.data();
    });
}

} // namespace

DesktopFileDialog::DesktopFileDialog(QObject* parent) : QObject(parent) {}

DesktopFileDialog::~DesktopFileDialog()
{
    release();
}

bool DesktopFileDialog::available()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void DesktopFileDialog::open()
{
    if (dialog_)
        return;
    if (!available()) {
        qWarning("DesktopFileDialog: a file dialog needs a QApplication");
        Q_EMIT rejected();
        return;
    }
    auto* dialog = new CheckedFileDialog(nullptr, title_);
    dialog->setObjectName(QStringLiteral("desktopFileDialog"));
    loopLevel_ = QThread::currentThread()->loopLevel();
    switch (mode_) {
    case Mode::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Mode::OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Mode::SaveFile:
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(defaultSuffix_);
        break;
    case Mode::Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    }
    // The filters' labels say which files; the patterns behind them match every letter case.
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    if (!nameFilters_.isEmpty())
        dialog->setNameFilters(nameFilters_);
    if (folder_.isLocalFile())
        dialog->setDirectory(folder_.toLocalFile());
    if (mode_ == Mode::SaveFile && !proposedName_.isEmpty())
        dialog->selectFile(proposedName_);

    // Modal to the application's window, native dialogs included (they take the transient parent
    // of the dialog's own window).
    if (parentWindow_) {
        // Qt's own dialog starts too narrow for its columns; within the window it shows them whole.
        dialog->resize(qMin(820, qMax(480, parentWindow_->width() - 80)),
                       qMin(560, qMax(360, parentWindow_->height() - 80)));
        dialog->winId();
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(parentWindow_);
    }
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) { finished(dialog, result); });
    dialog_ = dialog;
    dialog->open();
    // Qt makes its own dialog's widgets only once no native one could open.
    showColumnsWhole(*dialog);
    Q_EMIT shownChanged();
}

void DesktopFileDialog::finished(QFileDialog* dialog, int result)
{
    if (dialog != dialog_)
        return;
    QStringList urls;
    const auto* checked = dynamic_cast<const CheckedFileDialog*>(dialog);
    if (result == QDialog::Accepted && checked && checked->chosenFolder()) {
        urls.append(QUrl::fromLocalFile(*checked->chosenFolder()).toString());
    } else if (result == QDialog::Accepted) {
        for (const QUrl& url : dialog->selectedUrls())
            urls.append(url.toString());
    }
    release();
    if (result == QDialog::Accepted && !urls.isEmpty())
        Q_EMIT accepted(urls);
    else
        Q_EMIT rejected();
}

void DesktopFileDialog::close()
{
    release();
}

void DesktopFileDialog::release()
{
    QPointer<QFileDialog> dialog = dialog_;
    if (!dialog)
        return;
    dialog_ = nullptr;
    dialog->disconnect(this);
    // A question Qt's dialog asks in its own loop ends first, so that the loop returns.
    for (QMessageBox* box : dialog->findChildren<QMessageBox*>())
        box->reject();
    if (dialog->isVisible())
        dialog->reject();
    dispose(dialog, loopLevel_);
    Q_EMIT shownChanged();
}

} // namespace quorin
