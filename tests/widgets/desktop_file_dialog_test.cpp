// The open, save and folder dialogs as the user meets them: the dialog host's real QML pages over
// the real NavigationService, showing Qt's own QFileDialog (offscreen there is no native one),
// driven by mouse and keyboard: type a name, change folder, choose the folder shown, pick several,
// cancel. Also what a lock does to an open dialog, and that nothing stays behind.

#include "core/util/share_or_save_file.h"
#include "features/settings/settings_flow_requests.h"

#include "support/dialog_host_fixture.h"
#include "support/wait_until.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include <sys/fsuid.h>
#include <unistd.h>

using namespace quorin;
using test::startTask;
using test::becomes;

namespace {

// Every top-level QFileDialog that still exists, shown or hidden; the tests use it to check that
// none outlives its request.
QList<QFileDialog*> fileDialogs()
{
    QList<QFileDialog*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget))
            found.append(dialog);
    return found;
}

// The first of those dialogs that is visible, or null while none is.
QFileDialog* visibleFileDialog()
{
    for (QFileDialog* dialog : fileDialogs())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Counts this process's threads through /proc/self/task, which holds one sub-folder per thread on
// Linux.
int threadCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

/// This thread checks file permissions as an ordinary user while it lives: root may write into
/// any folder, and the tests here run as root on some machines.
class UnprivilegedFiles
{
public:
    // This acts only when running as root. setfsuid returns the previous id, so 0 means this
    // thread was root, and dropped_ records that the destructor must switch it back.
    UnprivilegedFiles()
    {
        if (::geteuid() == 0)
            dropped_ = ::setfsuid(65534) == 0;
    }
    ~UnprivilegedFiles()
    {
        // Restores root's file-system id only if the constructor changed it.
        if (dropped_)
            ::setfsuid(0);
    }
    // Not copyable, so exactly one destructor switches the id back.
    UnprivilegedFiles(const UnprivilegedFiles&) = delete;
    UnprivilegedFiles& operator=(const UnprivilegedFiles&) = delete;

private:
    bool dropped_ = false;
};

/// Qt's dialog as the user sees it: its name field, its list and its buttons.
class Shown
{
public:
    // Holds the dialog pointer without owning it. The named children are found by the objectNames
    // that Qt's QFileDialog gives its widgets.
    explicit Shown(QFileDialog* dialog) : dialog_(dialog) {}

    [[nodiscard]] QFileDialog* dialog() const { return dialog_; }
    [[nodiscard]] QLineEdit* nameField() const { return dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
    [[nodiscard]] QListView* list() const { return dialog_->findChild<QListView*>(QStringLiteral("listView")); }
    [[nodiscard]] QComboBox* filter() const { return dialog_->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }
    [[nodiscard]] QPushButton* acceptButton() const { return button(QDialogButtonBox::AcceptRole); }
    [[nodiscard]] QPushButton* cancelButton() const { return button(QDialogButtonBox::RejectRole); }
    // canonicalPath resolves links, so the result compares equal to documents(); it is empty for a
    // folder that does not exist.
    [[nodiscard]] QString folder() const { return QDir(dialog_->directory()).canonicalPath(); }

    /// The names the list shows, from the top.
    [[nodiscard]] QStringList names() const
    {
        // Reads the rows under the list's root index, which is the folder the list currently
        // shows.
        QStringList shown;
        QAbstractItemModel* model = list()->model();
        for (int row = 0; row < model->rowCount(list()->rootIndex()); ++row)
            shown.append(model->index(row, 0, list()->rootIndex()).data().toString());
        return shown;
    }

    /// Waits until the list shows exactly these names in this order: it has read the folder and
    /// sorted it, as it is by the time a user looks.
    [[nodiscard]] ::testing::AssertionResult shows(const QStringList& expected) const
    {
        // The lists are compared whole, so an extra name or a different order keeps the wait going
        // until it times out.
        return becomes([&] { return names(); }, expected);
    }

    void click(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        // centreOf waits until the name is listed, so a click on a name the list has not read yet
        // waits instead of missing.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, centreOf(name));
    }
    void doubleClick(const QString& name) const
    {
        const QPoint centre = centreOf(name);
        // A single click comes before the double click, as with the press sequence of a real
        // double click.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    /// Double-clicks a folder of the list and waits until the dialog shows it.
    [[nodiscard]] ::testing::AssertionResult enter(const QString& name) const
    {
        // The target is worked out before the double click, while folder() still names the parent.
        const QString target = QDir(folder()).filePath(name);
        doubleClick(name);
        // Both sides are canonical, so a linked temporary folder still compares equal.
        return becomes([&] { return folder(); }, QDir(target).canonicalPath());
    }
    /// The toolbar's "Parent Directory" button.
    void up() const
    {
        // The parent-directory button is found by the objectName Qt gives it.
        QTest::mouseClick(dialog_->findChild<QWidget*>(QStringLiteral("toParentButton")), Qt::LeftButton);
    }
    /// Replaces the name field's text as a user does: select all, type.
    void typeName(const QString& text) const
    {
        QLineEdit* field = nameField();
        field->setFocus();
        // Ctrl+A selects the existing text, so the typed keys replace it instead of being added to
        // it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
    void pressAccept() const { QTest::mouseClick(acceptButton(), Qt::LeftButton); }
    void pressCancel() const { QTest::mouseClick(cancelButton(), Qt::LeftButton); }

private:
    // Returns the first button in buttonBox with that role, or null. The cast also gives null if
    // the button is not a QPushButton.
    [[nodiscard]] QPushButton* button(QDialogButtonBox::ButtonRole role) const
    {
        auto* box = dialog_->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        for (QAbstractButton* candidate : box->buttons())
            if (box->buttonRole(candidate) == role)
                return qobject_cast<QPushButton*>(candidate);
        return nullptr;
    }
    /// Where the name shows in the list, once the list has read it.
    [[nodiscard]] QPoint centreOf(const QString& name) const
    {
        QModelIndex found;
        // Polls until the name appears. If waitFor gives up, found stays invalid and the test
        // records a failure that names the missing entry.
        test::QmlHarness::waitFor([&] {
            QAbstractItemModel* model = list()->model();
            for (int row = 0; row < model->rowCount(list()->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, 0, list()->rootIndex());
                if (index.data().toString() == name) {
                    found = index;
                    return true;
                }
            }
            return false;
        });
        if (!found.isValid()) {
            ADD_FAILURE() << "the list shows no " << name.toStdString();
            return {};
        }
        // Scrolls first so that the visual rect, and therefore the click point, lies inside the
        // viewport.
        list()->scrollTo(found);
        return list()->visualRect(found).center();
    }

    QFileDialog* dialog_;
};

/// A message box the dialog opened over itself, once shown.
QMessageBox* messageOver(QFileDialog* dialog, const char* name)
{
    // The dialog may close instead (and be deleted): then there is no message.
    const QPointer<QFileDialog> shown(dialog);
    // Polls until a visible box with that name exists or the dialog is gone. The QPointer becomes
    // null once the dialog is deleted, so the lambda never reaches into a freed dialog.
    QMessageBox* box = nullptr;
    test::QmlHarness::waitFor([&] {
        box = shown ? shown->findChild<QMessageBox*>(QString::fromLatin1(name)) : nullptr;
        return !shown || (box && box->isVisible());
    });
    // Null both when the dialog went away and when no visible box appeared before the wait ended.
    return shown && box && box->isVisible() ? box : nullptr;
}

// Adds a temporary HOME with a Documents tree to the dialog host fixture, along with helpers for
// paths in it and for waiting on Qt's dialog.
class DesktopFileDialogTest : public test::DialogHostFixture
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The dialogs open in the documents folder of this home.
        previousHome = qgetenv("HOME");
        // The previous HOME is kept so that TearDown can put it back.
        qputenv("HOME", home.path().toLocal8Bit());
        // mkpath creates Documents on the way to each sub-folder.
        for (const char* folder : {"Documents/Reports", "Documents/Photos", "Documents/Empty"})
            ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromLatin1(folder)));
        // Open to everyone, as a home's folders are, for the tests that check as an ordinary user
        // (whose group stays root's).
        for (const QString& folder : {home.path(), documents()})
            QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther);
        // One byte each. The names mix extensions and letter case, so the filters have files to
        // leave out and an upper-case .PDF to keep.
        for (const char* name : {"Documents/Photos/receipt.jpg", "Documents/Photos/cat.png",
                                 "Documents/Photos/anim.gif", "Documents/Reports/scan.PDF",
                                 "Documents/Reports/a.pdf", "Documents/Reports/b.pdf", "Documents/Reports/c.pdf",
                                 "Documents/Reports/notes.txt", "Documents/Reports/old.quorin"})
            write(QString::fromLatin1(name), "x");

        // The base SetUp runs last, once HOME points at the new home and its files exist.
        DialogHostFixture::SetUp();
    }
    /// A folder in Documents that an ordinary user may read but not write in.
    [[nodiscard]] QString lockedFolder() const
    {
        // mkdir fails if Locked already exists, so each test calls this at most once.
        const QString locked = documents(QStringLiteral("Locked"));
        EXPECT_TRUE(QDir().mkdir(locked));
        // Owner and others may read and enter; the group gets nothing, and no one has write
        // permission. Root can still write here, so the tests press Accept under
        // UnprivilegedFiles.
        EXPECT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                      | QFileDevice::ExeOther));
        return locked;
    }

    /// Accept, pressed by an ordinary user, is refused with the message; the dialog stays open
    /// until Cancel, which answers none.
    void expectRefusedThenCancelled(const Shown& dialog, const std::shared_ptr<test::Outcome<std::optional<QString>>>& outcome,
                                    const QString& message)
    {
        {
            // Only the Accept press runs with the ordinary user's file id; the scope ends before
            // the message box is handled.
            const UnprivilegedFiles asAUser;
            dialog.pressAccept();
        }
        QMessageBox* box = messageOver(dialog.dialog(), "cannotWriteMessage");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), message);
        // Dismissing the message must neither answer the request nor close the dialog.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(outcome->done);
        EXPECT_TRUE(dialog.dialog()->isVisible());
        dialog.pressCancel();
        ASSERT_TRUE(finished(outcome));
        // A cancelled single pick finishes with a value that holds an empty optional: the task
        // finished, and its answer is none.
        EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(std::optional<QString>()));
    }

    void TearDown() override
    {
        // The base teardown runs first; the wait after it confirms that every QFileDialog has been
        // deleted, not merely hidden.
        DialogHostFixture::TearDown();
        EXPECT_TRUE(becomes([] { return fileDialogs().size(); }, 0)) << "a file dialog stayed behind";
        qputenv("HOME", previousHome);
    }

    [[nodiscard]] QString documents(const QString& relative = {}) const
    {
        const QString folder = QDir(home.path()).filePath(QStringLiteral("Documents"));
        // The Documents part is made canonical so it compares equal to what the dialog reports; a
        // relative part is added after it as given.
        return relative.isEmpty() ? QDir(folder).canonicalPath() : QDir(folder).canonicalPath() + u'/' + relative;
    }
    void write(const QString& relative, const QByteArray& bytes) const
    {
        // Relative to the home folder, not to Documents.
        QFile file(QDir(home.path()).filePath(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    /// Waits for Qt's dialog to show.
    std::optional<Shown> shown()
    {
        QFileDialog* dialog = nullptr;
        // The assignment inside the poll keeps the dialog that was found once the wait ends; an
        // expectation fails if none was shown.
        test::QmlHarness::waitFor([&] { return (dialog = visibleFileDialog()) != nullptr; });
        EXPECT_NE(dialog, nullptr) << "no file dialog was shown";
        if (!dialog)
            return std::nullopt;
        return Shown(dialog);
    }

    QTemporaryDir home;
    QByteArray previousHome;
};

// Fills only the title, extensions and multiple-choice flag; the rest of the request keeps its
// defaults.
OpenFilesRequest openRequest(const QString& title, const QStringList& extensions, bool multiple)
{
    OpenFilesRequest request;
    request.title = title;
    request.extensions = extensions;
    request.multiple = multiple;
    return request;
}

// Fills only the title, proposed name and extensions; the rest of the request keeps its defaults.
SaveRequest saveRequest(const QString& title, const QString& proposedName, const QStringList& extensions)
{
    SaveRequest request;
    request.title = title;
    request.proposedName = proposedName;
    request.extensions = extensions;
    return request;
}

// --- open ---

TEST_F(DesktopFileDialogTest, OpenDialogNamesItsTypesAndListsThemInEveryLetterCase)
{
    // A single pick filtered to pdf, which must open in Documents under the request's title.
    auto outcome = startTask(host.pickOpenFiles(openRequest(QStringLiteral("Restore"), {QStringLiteral("pdf")}, false)));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->windowTitle(), QStringLiteral("Restore"));
    EXPECT_EQ(dialog->folder(), documents());
    // The filter says which files, not how they are matched.
    EXPECT_EQ(dialog->filter()->currentText(), QStringLiteral("Supported files: PDF"));
    ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
    // scan.PDF is listed along with the lower-case files, so the filter matches an extension in
    // any letter case, while notes.txt and old.quorin stay hidden.
    ASSERT_TRUE(dialog->shows({"a.pdf", "b.pdf", "c.pdf", "scan.PDF"}));
    // The size, type and date show whole, not cut to "1...es".
    auto* details = dialog->dialog()->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(details, nullptr);
    // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, so it is called
    // through a base-class reference.
    const QAbstractItemView& view = *details; // what each column's text needs (protected in QTreeView)
    // Column 0 is the name; each column after it must be at least as wide as its text needs.
    for (int column = 1; column < details->header()->count(); ++column)
        EXPECT_GE(details->header()->sectionSize(column), view.sizeHintForColumn(column)) << "column " << column;
    dialog->click(QStringLiteral("scan.PDF"));
    dialog->pressAccept();
    ASSERT_TRUE(finished(outcome));
    // A single pick answers with a list of one path, whose folder part is canonical.
    EXPECT_EQ(outcome->value, std::optional<std::optional<QStringList>>(QStringList{documents("Reports/scan.PDF")}));
}

TEST_F(DesktopFileDialogTest, OpenDialogPicksSeveralFilesWithControlAndShiftClicks)
{
    struct Case
    {
        const char* name;
        Qt::KeyboardModifier modifier;
        QStringList expected;
    };
    // Ctrl adds only c.pdf to a.pdf. Shift takes the whole range from a.pdf to c.pdf, so b.pdf as
    // well.
    const Case cases[] = {
        {"Ctrl", Qt::ControlModifier, {"a.pdf", "c.pdf"}},
        {"Shift", Qt::ShiftModifier, {"a.pdf", "b.pdf", "c.pdf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A host of its own: each case starts in Documents, not where the last one chose.
        NavigationDialogHost host{navigation};
        auto outcome = startTask(host.pickOpenFiles(openRequest(QStringLiteral("Choose files"), {QStringLiteral("pdf")}, true)));
        auto dialog = shown();
        ASSERT_TRUE(dialog);
        // Tall enough for one column: Shift then takes the files between, not a rectangle of columns.
        dialog->dialog()->resize(900, 700);
        ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
        ASSERT_TRUE(dialog->shows({"a.pdf", "b.pdf", "c.pdf", "scan.PDF"}));
        dialog->click(QStringLiteral("a.pdf"));
        dialog->click(QStringLiteral("c.pdf"), c.modifier);
        EXPECT_TRUE(dialog->acceptButton()->isEnabled());
        dialog->pressAccept();
        ASSERT_TRUE(finished(outcome));
        // Both layers must be set: the task finished with a value, and that value is not none.
        ASSERT_TRUE(outcome->value && *outcome->value);
        QStringList names;
        for (const QString& path : **outcome->value)
            names.append(QFileInfo(path).fileName());
        // Sorted, because the order in which the paths come back is not what is being tested.
        names.sort();
        EXPECT_EQ(names, c.expected);
        // Each case's dialog must be gone before the next case opens one, so that shown() finds
        // the new dialog.
        EXPECT_TRUE(becomes([] { return fileDialogs().size(); }, 0));
    }
}

TEST_F(DesktopFileDialogTest, PhotoPickOffersOnlyThePicturesThePhotoRulesTake)
{
    // The library source filters to JPG, JPEG and PNG, so anim.gif in Photos must not be listed.
    PhotoRequest request;
    request.source = PhotoSource::library;
    auto outcome = startTask(host.pickPhoto(request));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->filter()->currentText(), QStringLiteral("Supported files: JPG, JPEG, PNG"));
    ASSERT_TRUE(dialog->enter(QStringLiteral("Photos")));
    ASSERT_TRUE(dialog->shows({"cat.png", "receipt.jpg"}));
    dialog->pressCancel();
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(std::optional<QString>()));
}

// --- save ---

TEST_F(DesktopFileDialogTest, SaveTakesANameTypedInAnotherFolderAndAddsTheExtension)
{
    // Uses the settings flow's own saveRequest builder, which takes a single extension; the
    // proposed name already ends in .quorin.
    auto outcome = startTask(host.pickSavePath(settings_flows::saveRequest(
        QStringLiteral("Export encrypted backup"), QStringLiteral("quorin-backup-20261216-0930.quorin"),
        QStringLiteral("quorin"))));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->windowTitle(), QStringLiteral("Export encrypted backup"));
    EXPECT_EQ(dialog->filter()->currentText(), QStringLiteral("Quorin backup (*.quorin)"));
    EXPECT_EQ(dialog->nameField()->text(), QStringLiteral("quorin-backup-20261216-0930.quorin"));
    EXPECT_TRUE(dialog->acceptButton()->isEnabled());
    // Another folder keeps the name; a typed name enables Save at once, without Enter.
    ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
    EXPECT_EQ(dialog->nameField()->text(), QStringLiteral("quorin-backup-20261216-0930.quorin"));
    // The name is typed without an extension; the answer gets .quorin added and lies in the folder
    // that was entered.
    dialog->typeName(QStringLiteral("before the trip"));
    EXPECT_TRUE(dialog->acceptButton()->isEnabled());
    dialog->pressAccept();
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value,
              std::optional<std::optional<QString>>(documents(QStringLiteral("Reports/before the trip.quorin"))));
}

TEST_F(DesktopFileDialogTest, SaveIntoAFolderThatCannotBeWrittenSaysSoAndStaysOpen)
{
    // Made before the dialog opens, so that the Documents listing includes it.
    const QString locked = lockedFolder();
    auto outcome = startTask(host.pickSavePath(settings_flows::saveRequest(
        QStringLiteral("Download sample"), QStringLiteral("quorin-sample.csv"), QStringLiteral("csv"))));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->filter()->currentText(), QStringLiteral("CSV file (*.csv)"));
    ASSERT_TRUE(dialog->enter(QStringLiteral("Locked")));
    dialog->typeName(QStringLiteral("sample"));
    // The message names the full target path with the extension added, so a typed sample becomes
    // Locked/sample.csv.
    expectRefusedThenCancelled(*dialog, outcome,
                               QStringLiteral("Can't save to %1/sample.csv. Choose another folder.").arg(locked));
    // The refused save leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(locked + QStringLiteral("/sample.csv")));
}

TEST_F(DesktopFileDialogTest, SaveOverAnExistingFileAsksFirst)
{
    auto outcome = startTask(host.pickSavePath(saveRequest(QStringLiteral("Export encrypted backup"),
                                                       QStringLiteral("new.quorin"), {QStringLiteral("quorin")})));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
    // old plus the filter's extension names old.quorin, a file that SetUp made in Reports.
    dialog->typeName(QStringLiteral("old"));
    // The first Accept is answered No, which must keep the dialog open and the request unanswered;
    // the second is answered Yes.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        dialog->pressAccept();
        QMessageBox* question = messageOver(dialog->dialog(), "replaceQuestion");
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(question->text().startsWith(QStringLiteral("old.quorin already exists.")));
        QTest::mouseClick(question->button(answer), Qt::LeftButton);
        if (answer == QMessageBox::No) {
            // Lets the No answer be handled before checking that nothing has finished.
            QCoreApplication::processEvents();
            EXPECT_FALSE(outcome->done);
            EXPECT_TRUE(dialog->dialog()->isVisible());
        }
    }
    // Yes finishes the request with the existing file's path.
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(documents(QStringLiteral("Reports/old.quorin"))));
}

TEST_F(DesktopFileDialogTest, PreviewExportSavesUnderANewNameInAnotherFolder)
{
    // The attachment's own extension follows a name typed without one.
    auto outcome = startTask(shareOrSaveFile(host, QByteArray("%PDF-1.4 contract"), QStringLiteral("scan.pdf")));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    // The save dialog is titled with the file's name.
    EXPECT_EQ(dialog->dialog()->windowTitle(), QStringLiteral("scan.pdf"));
    ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
    dialog->typeName(QStringLiteral("contract"));
    dialog->pressAccept();
    ASSERT_TRUE(finished(outcome));
    ASSERT_FALSE(outcome->failure);
    // The outcome is saved, and the bytes arrive unchanged in the file under the new name.
    EXPECT_EQ(outcome->value, std::optional<ShareFileOutcome>(ShareFileOutcome::saved));
    QFile saved(documents(QStringLiteral("Reports/contract.pdf")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 contract"));
}

// --- folder ---

TEST_F(DesktopFileDialogTest, FolderDialogChoosesTheFolderItShows)
{
    struct Case
    {
        const char* name;
        /// What the user does in the dialog, which opens in Documents.
        std::function<void(const Shown&)> act;
        const char* expected;
    };
    // expected is relative to Documents; an empty one means Documents itself. A single click
    // selects a folder without entering it, and a double click enters it; either way that folder
    // is the one chosen.
    const Case cases[] = {
        // Documents holds sub-folders; none is taken unless the user picks it.
        {"the start folder", [](const Shown&) {}, ""},
        {"an empty folder", [](const Shown& d) { d.doubleClick(QStringLiteral("Empty")); }, "Empty"},
        {"a folder entered", [](const Shown& d) { d.doubleClick(QStringLiteral("Reports")); }, "Reports"},
        {"a sub-folder picked", [](const Shown& d) { d.click(QStringLiteral("Photos")); }, "Photos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A host of its own: each case starts in Documents, not where the last one chose.
        NavigationDialogHost host{navigation};
        FolderRequest request;
        request.title = QStringLiteral("Export all attachments");
        auto outcome = startTask(host.pickFolder(request));
        auto dialog = shown();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->dialog()->windowTitle(), QStringLiteral("Export all attachments"));
        // Exactly the three sub-folders that SetUp made, in sorted order.
        ASSERT_TRUE(dialog->shows({"Empty", "Photos", "Reports"}));
        c.act(*dialog);
        // Accept may turn enabled only after the action has taken effect, so the test waits for
        // it.
        ASSERT_TRUE(becomes([&] { return dialog->acceptButton()->isEnabled(); }, true));
        dialog->pressAccept();
        ASSERT_TRUE(finished(outcome));
        // For the start-folder case, documents() with an empty part returns Documents itself.
        EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(documents(QString::fromLatin1(c.expected))));
        EXPECT_TRUE(becomes([] { return fileDialogs().size(); }, 0));
    }
}

TEST_F(DesktopFileDialogTest, FolderThatCannotBeWrittenIsRefusedAndTheDialogStaysOpen)
{
    const QString locked = lockedFolder();
    // The request names the locked folder as the start, so Accept chooses the folder that is
    // shown.
    auto outcome = startTask(host.pickFolder(FolderRequest{.title = QStringLiteral("Auto-backup folder"), .folder = locked}));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    ASSERT_EQ(dialog->folder(), locked);
    ASSERT_TRUE(becomes([&] { return dialog->acceptButton()->isEnabled(); }, true));
    expectRefusedThenCancelled(*dialog, outcome, QStringLiteral("Can't save to %1. Choose another folder.").arg(locked));
}

// After a refusal the user names another folder, by its name or its path, typed over the refused
// one or into a field emptied first (where Qt's dialog selects the folder it shows): that folder
// is chosen, never the refused one or the one shown.
TEST_F(DesktopFileDialogTest, AFolderNamedAfterARefusalIsTheOneChosen)
{
    (void)lockedFolder();
    // Four runs: each typed form of the name, typed over the refused name and into an emptied
    // field.
    for (const bool emptiedFirst : {false, true}) {
        for (const QString& typed : {QStringLiteral("Reports"), documents(QStringLiteral("Reports"))}) {
            SCOPED_TRACE(typed.toStdString() + (emptiedFirst ? ", field emptied first" : ""));
            NavigationDialogHost host{navigation};
            FolderRequest request;
            request.title = QStringLiteral("Auto-backup folder");
            auto outcome = startTask(host.pickFolder(request));
            auto dialog = shown();
            ASSERT_TRUE(dialog);
            ASSERT_EQ(dialog->folder(), documents());
            // Typing Locked and then pressing Accept as an ordinary user draws the refusal.
            dialog->typeName(QStringLiteral("Locked"));
            {
                const UnprivilegedFiles asAUser;
                dialog->pressAccept();
            }
            QMessageBox* box = messageOver(dialog->dialog(), "cannotWriteMessage");
            ASSERT_NE(box, nullptr);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            // Keys go where the focus is: the name field, given back to it, in the active dialog.
            QApplication::setActiveWindow(dialog->dialog());
            ASSERT_TRUE(becomes([&] { return dialog->nameField()->hasFocus(); }, true));
            if (emptiedFirst) {
                // Ctrl+A and Backspace empty the field before typing, which is the path where the
                // dialog selects the folder it shows.
                QTest::keyClick(dialog->nameField(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(dialog->nameField(), Qt::Key_Backspace);
                QTest::keyClicks(dialog->nameField(), typed);
            } else {
                dialog->typeName(typed);
            }
            ASSERT_TRUE(becomes([&] { return dialog->acceptButton()->isEnabled(); }, true));
            dialog->pressAccept();
            ASSERT_TRUE(finished(outcome));
            ASSERT_TRUE(outcome->value && *outcome->value);
            // Compared as std::string so that a mismatch prints both paths.
            EXPECT_EQ((**outcome->value).toStdString(), documents(QStringLiteral("Reports")).toStdString());
        }
    }
}

TEST_F(DesktopFileDialogTest, FolderDialogWithoutATitleHasOne)
{
    // An empty FolderRequest must still produce a titled dialog.
    auto outcome = startTask(host.pickFolder(FolderRequest{}));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->windowTitle(), QStringLiteral("Choose a folder"));
    dialog->pressCancel();
    ASSERT_TRUE(finished(outcome));
}

TEST_F(DesktopFileDialogTest, DialogsOpenWhereTheLastChoiceWasAndTheFolderDialogInTheFolderSet)
{
    // A save accepted in Reports sets where the dialogs opened after it start.
    auto saved = startTask(host.pickSavePath(saveRequest(QStringLiteral("Save"), QStringLiteral("x.csv"), {QStringLiteral("csv")})));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->folder(), documents());
    ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
    dialog->pressAccept();
    ASSERT_TRUE(finished(saved));

    struct Case
    {
        const char* name;
        std::function<std::function<bool()>()> open;
        QString expected;
    };
    // Turns an outcome into a test of done. The outcome pointer is captured by value, so it lives
    // as long as the returned function.
    const auto cancelled = [](auto outcome) { return std::function<bool()>([outcome] { return outcome->done; }); };
    // A start folder set in the request is used when it exists; one that no longer exists falls
    // back to the last choice, Reports.
    const Case cases[] = {
        {"open, after a save in Reports",
         [&] { return cancelled(startTask(host.pickOpenFiles(openRequest(QStringLiteral("Open"), {}, false)))); },
         documents(QStringLiteral("Reports"))},
        {"folder, with one set",
         [&] { return cancelled(startTask(host.pickFolder(FolderRequest{.title = {}, .folder = documents(QStringLiteral("Photos"))}))); },
         documents(QStringLiteral("Photos"))},
        {"folder, with one set that is gone",
         [&] { return cancelled(startTask(host.pickFolder(FolderRequest{.title = {}, .folder = documents(QStringLiteral("Gone"))}))); },
         documents(QStringLiteral("Reports"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each dialog is started inside the loop, after the previous case's dialog has been
        // cancelled.
        const std::function<bool()> done = c.open();
        auto next = shown();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->folder(), c.expected);
        next->pressCancel();
        // Cancel must finish the task; becomes polls the done test until it does.
        ASSERT_TRUE(becomes(done, true));
    }
}

// --- every dialog ---

TEST_F(DesktopFileDialogTest, EveryDialogIsModalToTheWindow)
{
    auto outcome = startTask(host.pickOpenFiles(openRequest(QStringLiteral("Open"), {}, false)));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    QWindow* handle = dialog->dialog()->windowHandle();
    ASSERT_NE(handle, nullptr);
    // The dialog is transient for the fixture's window and window-modal, so input to that window
    // is blocked while the dialog is open.
    EXPECT_EQ(handle->transientParent(), window);
    EXPECT_EQ(handle->modality(), Qt::WindowModal);
    // A click on the window below does not reach it while the dialog is open.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // beneath counts presses, which must stay at zero while the dialog is up.
    EXPECT_EQ(harness.find(QStringLiteral("beneath"))->property("presses").toInt(), 0);
    dialog->pressCancel();
    ASSERT_TRUE(finished(outcome));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // Once the dialog has closed, the same click reaches beneath.
    EXPECT_EQ(harness.find(QStringLiteral("beneath"))->property("presses").toInt(), 1);
}

TEST_F(DesktopFileDialogTest, CancelEscapeAndALockAnswerNone)
{
    using Start = std::function<std::function<bool()>(DialogHost&)>;
    // None means the task finished with a value and that value is empty.
    const auto noneOf = [](auto outcome) {
        return std::function<bool()>([outcome] { return outcome->done && outcome->value && !*outcome->value; });
    };
    // Three dialogs, each ended in three ways below: nine runs in all.
    const std::pair<const char*, Start> dialogs[] = {
        {"open", [&](DialogHost& h) { return noneOf(startTask(h.pickOpenFiles(openRequest(QStringLiteral("Open"), {}, true)))); }},
        {"save", [&](DialogHost& h) {
             return noneOf(startTask(h.pickSavePath(saveRequest(QStringLiteral("Save"), QStringLiteral("x.csv"), {QStringLiteral("csv")}))));
         }},
        {"folder", [&](DialogHost& h) { return noneOf(startTask(h.pickFolder(FolderRequest{}))); }},
    };
    const std::pair<const char*, std::function<void(DesktopFileDialogTest&, const Shown&)>> ends[] = {
        {"Cancel", [](DesktopFileDialogTest&, const Shown& d) { d.pressCancel(); }},
        {"Escape", [](DesktopFileDialogTest&, const Shown& d) { QTest::keyClick(d.dialog(), Qt::Key_Escape); }},
        {"lock", [](DesktopFileDialogTest& t, const Shown&) { t.lock(); }},
    };
    for (const auto& [dialogName, open] : dialogs) {
        for (const auto& [endName, end] : ends) {
            SCOPED_TRACE(std::string(dialogName) + ", " + endName);
            // Each run unlocks first, because the lock ending leaves the app locked.
            unlock();
            const auto answeredNone = open(host);
            auto dialog = shown();
            ASSERT_TRUE(dialog);
            end(*this, *dialog);
            EXPECT_TRUE(test::QmlHarness::waitFor(answeredNone));
            // The host's page is closed too, so the navigation depth returns to 0.
            EXPECT_TRUE(becomes([&] { return navigation.depth(); }, 0));
            EXPECT_TRUE(becomes([] { return fileDialogs().size(); }, 0));
        }
    }
}

TEST_F(DesktopFileDialogTest, ALockWhileTheDialogAsksAQuestionEndsBoth)
{
    // The proposed name old.quorin exists in Reports, so Accept there asks the replace question.
    auto outcome = startTask(host.pickSavePath(saveRequest(QStringLiteral("Export encrypted backup"),
                                                       QStringLiteral("old.quorin"), {QStringLiteral("quorin")})));
    auto dialog = shown();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->enter(QStringLiteral("Reports")));
    dialog->pressAccept();
    ASSERT_NE(messageOver(dialog->dialog(), "replaceQuestion"), nullptr);
    // A lock while the question is open must close both the question and the dialog, and answer
    // none.
    lock();
    ASSERT_TRUE(finished(outcome));
    EXPECT_EQ(outcome->value, std::optional<std::optional<QString>>(std::optional<QString>()));
    EXPECT_TRUE(becomes([] { return fileDialogs().size(); }, 0));
}

TEST_F(DesktopFileDialogTest, DialogsOpenedAndCancelledLeaveNoThreadOrDialogBehind)
{
    // Each round opens a dialog, ends it with a lock, and unlocks for the next round.
    const auto openAndCancel = [&](int times) {
        for (int i = 0; i < times; ++i) {
            auto outcome = startTask(host.pickOpenFiles(openRequest(QStringLiteral("CSV"), {QStringLiteral("csv")}, false)));
            ASSERT_TRUE(shown());
            lock();
            ASSERT_TRUE(finished(outcome));
            unlock();
        }
    };
    // The first dialog starts what Qt keeps for the process (its icon and type databases).
    openAndCancel(1);
    ASSERT_TRUE(becomes([] { return fileDialogs().size(); }, 0));
    // Counted only after the first round, so threads that Qt starts once for the process are not
    // charged to the later dialogs.
    const int threadsBefore = threadCount();
    openAndCancel(8);
    EXPECT_TRUE(becomes([] { return fileDialogs().size(); }, 0));
    // A wait, because the threads may end some time after their dialog is gone.
    EXPECT_TRUE(becomes([&] { return threadCount() <= threadsBefore; }, true)) << threadCount() << " threads, "
                                                                                << threadsBefore << " before";
    // The fixture's layer item must hold no leftover page items.
    EXPECT_EQ(harness.find(QStringLiteral("layer"))->childItems().size(), 0);
}

} // namespace

