#pragma once

// The desktop's open, save and folder dialog for QML: Qt Widgets' QFileDialog, which shows the
// native dialog where the platform theme has one (GTK, the portal) and Qt's own widget dialog
// elsewhere. Each open() makes one dialog, modal to the given window, and deletes it when it
// closes, so nothing of it stays behind.

#include <QFileDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace quorin {

class DesktopFileDialog : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// The dialog's window title.
    Q_PROPERTY(QString title MEMBER title_)
    /// What the dialog chooses.
    Q_PROPERTY(Mode mode MEMBER mode_)
    /// "Label (*.a *.b)" filters; the label alone is shown.
    Q_PROPERTY(QStringList nameFilters MEMBER nameFilters_)
    /// The folder it opens in (a file URL).
    Q_PROPERTY(QUrl folder MEMBER folder_)
    /// A save's proposed file name.
    Q_PROPERTY(QString proposedName MEMBER proposedName_)
    /// A save's extension (without the dot), added to a typed name that has none.
    Q_PROPERTY(QString defaultSuffix MEMBER defaultSuffix_)
    /// The window the dialog is modal to.
    Q_PROPERTY(QWindow* parentWindow READ parentWindow WRITE setParentWindow)
    /// Whether a dialog is open.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    enum class Mode {
        OpenFile,  ///< one existing file
        OpenFiles, ///< one or more existing files
        SaveFile,  ///< a file name to write, new or existing
        Folder,    ///< an existing folder
    };
    Q_ENUM(Mode)

    explicit DesktopFileDialog(QObject* parent = nullptr);
    ~DesktopFileDialog() override;

    /// Whether the dialog can be shown at all: QFileDialog needs a QApplication.
    [[nodiscard]] static bool available();

    /// Shows a new dialog; answers with accepted() or rejected(). Nothing when one is open.
    Q_INVOKABLE void open();
    /// Closes the open dialog without an answer.
    Q_INVOKABLE void close();

    [[nodiscard]] QWindow* parentWindow() const { return parentWindow_; }
    void setParentWindow(QWindow* window) { parentWindow_ = window; }
    [[nodiscard]] bool isShown() const { return !dialog_.isNull(); }
    /// The open dialog (tests drive it), or null.
    [[nodiscard]] QFileDialog* dialog() const { return dialog_; }

Q_SIGNALS:
    /// The chosen files' (or folder's) URLs, in the dialog's order.
    void accepted(const QStringList& urls);
    void rejected();
    void shownChanged();

private:
    void finished(QFileDialog* dialog, int result);
    /// Forgets the open dialog (no answer follows) and deletes it.
    void release();

    QString title_;
    Mode mode_ = Mode::OpenFile;
    QStringList nameFilters_;
    QUrl folder_;
    QString proposedName_;
    QString defaultSuffix_;
    QPointer<QWindow> parentWindow_;
    QPointer<QFileDialog> dialog_;
    /// The event loop's nesting when the dialog opened.
    int loopLevel_ = 0;
};

} // namespace quorin
