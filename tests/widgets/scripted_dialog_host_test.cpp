// The scripted dialog host drives a flow as the real one would: scripted answers in order, none
// for a dialog that is still open when the vault locks, and a dialog that cannot open.

#include "support/scripted_dialog_host.h"
#include "support/test_support.h"

#include "core/util/share_or_save_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::ScriptedDialogHost;

namespace {

// A small flow in the way screens write them: confirm, then save through the host.
QCoro::Task<ShareFileOutcome> exportFlow(DialogHost& dialogs, QByteArray bytes)
{
    ConfirmRequest question;
    question.title = QStringLiteral("Export?");
    question.confirmText = QStringLiteral("Export");
    if (!co_await dialogs.confirm(question))
        co_return ShareFileOutcome::cancelled;
    co_return co_await shareOrSaveFile(dialogs, std::move(bytes), QStringLiteral("notes.txt"));
}

TEST(ScriptedDialogHost, answersInOrderAndIsTheSaveDialogOfShareOrSaveFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.txt"));
    ScriptedDialogHost host;
    host.willConfirm(true);
    host.willPickSavePath(target);
    EXPECT_EQ(test::await(exportFlow(host, "hello")), ShareFileOutcome::saved);
    ASSERT_EQ(host.asked.size(), 2u);
    EXPECT_EQ(host.asked[0].kind, ScriptedDialogHost::Kind::confirm);
    EXPECT_EQ(host.asked[1].kind, ScriptedDialogHost::Kind::pickSavePath);
    EXPECT_EQ(std::get<SaveRequest>(host.asked[1].request).proposedName, QStringLiteral("notes.txt"));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("hello"));

    // Out of script, every dialog answers as cancelled.
    EXPECT_EQ(test::await(exportFlow(host, "again")), ShareFileOutcome::cancelled);
    EXPECT_TRUE(host.scriptDone());
}

TEST(ScriptedDialogHost, aHeldDialogAnswersNoneWhenClosedAndAFailureThrows)
{
    ScriptedDialogHost host;
    host.willPickDate(QDate(2026, 5, 1));
    host.holdNext();
    std::optional<std::optional<QDate>> picked;
    [](DialogHost& dialogs, std::optional<std::optional<QDate>>& out) -> QCoro::Task<> {
        DateRequest request;
        request.first = QDate(1900, 1, 1);
        request.initial = QDate(2026, 1, 1);
        request.last = QDate(2200, 1, 1);
        out = co_await dialogs.pickDate(request);
    }(host, picked);
    EXPECT_EQ(host.held(), 1);
    EXPECT_FALSE(picked);
    host.closeAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked.has_value(); }));
    EXPECT_EQ(*picked, std::optional<QDate>());

    host.willFail(ScriptedDialogHost::Kind::pickFolder);
    EXPECT_THROW(test::await(host.pickFolder(FolderRequest{})), DialogUnavailableException);
    PhotoRequest camera;
    camera.source = PhotoSource::camera;
    EXPECT_THROW(test::await(host.pickPhoto(camera)), PhotoSourceUnavailableException);
}

} // namespace
