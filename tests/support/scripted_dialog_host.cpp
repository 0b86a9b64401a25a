/*
 * Implements the scripted dialog host by sending every override through answer(). answer() logs
 * the call in asked, takes the front script step when its kind matches, and returns a QVariant
 * that each override turns into its own return type, with an invalid value meaning none. A held
 * call waits on releasedAll: release() emits true and the call returns its scripted answer, while
 * closeAll() emits false and it returns none. A camera request in pickPhoto skips answer()
 * altogether.
 */
#include "support/scripted_dialog_host.h"

#include <QCoroSignal>

#include <gtest/gtest.h>

namespace quorin::test {

void ScriptedDialogHost::willChoosePhotoSource(std::optional<PhotoSource> source)
{
    // The source is stored as an int, and askPhotoSource casts it back.
    push(Kind::askPhotoSource, source ? QVariant(static_cast<int>(*source)) : QVariant());
}

void ScriptedDialogHost::willFail(Kind kind, QString message)
{
    // A failing step carries no answer; answer() throws its message before it looks at any hold.
    script_.push_back({kind, {}, std::move(message)});
}

void ScriptedDialogHost::release()
{
    // Every answer() call waiting on the signal resumes at once. A dialog opened afterwards is not
    // affected.
    Q_EMIT releasedAll(true);
}

void ScriptedDialogHost::closeAll()
{
    Q_EMIT releasedAll(false);
}

QCoro::Task<QVariant> ScriptedDialogHost::answer(Kind kind, Request request, QString title)
{
    asked.push_back({kind, std::move(request), title});
    Step step{kind, {}, std::nullopt};
    // Only the front step is checked. A front step of another kind is not consumed: a script of
    // confirm met by chooseOne fails the test and returns none, but confirm stays for the next
    // confirm call.
    if (!script_.empty() && script_.front().kind == kind) {
        step = script_.front();
        script_.pop_front();
    } else if (!script_.empty() || failOnUnscripted) {
        ADD_FAILURE() << "the flow opened dialog kind " << static_cast<int>(kind) << " (\""
                      << title.toStdString() << "\"), which the script does not expect here";
    }
    // Because the throw comes before the hold check, holdNext_ stays set for the following call.
    if (step.failure)
        throw DialogUnavailableException(*step.failure);
    if (holdNext_) {
        holdNext_ = false;
        ++held_;
        // held_ counts calls suspended here. answered is false only when closeAll() sent the
        // signal.
        const bool answered = co_await qCoro(this, &ScriptedDialogHost::releasedAll);
        --held_;
        if (!answered)
            co_return QVariant();
    }
    co_return step.answer;
}

QCoro::Task<bool> ScriptedDialogHost::confirm(ConfirmRequest request)
{
    const QString title = request.title;
    const QVariant value = co_await answer(Kind::confirm, std::move(request), title);
    // An invalid value or false both give false, so a cancelled confirm reads as a refusal.
    co_return value.isValid() && value.toBool();
}

namespace {

std::optional<int> indexOf(const QVariant& value)
{
    // An invalid value means none; any other value goes through toInt.
    return value.isValid() ? std::optional<int>(value.toInt()) : std::nullopt;
}

} // namespace

QCoro::Task<std::optional<int>> ScriptedDialogHost::chooseOne(ChoiceRequest request)
{
    const QString title = request.title;
    co_return indexOf(co_await answer(Kind::chooseOne, std::move(request), title));
}

QCoro::Task<std::optional<int>> ScriptedDialogHost::chooseAction(ChoiceRequest request)
{
    const QString title = request.title;
    co_return indexOf(co_await answer(Kind::chooseAction, std::move(request), title));
}

QCoro::Task<std::optional<int>> ScriptedDialogHost::chooseInDialog(ChoiceRequest request)
{
    const QString title = request.title;
    co_return indexOf(co_await answer(Kind::chooseInDialog, std::move(request), title));
}

QCoro::Task<std::optional<QString>> ScriptedDialogHost::askText(TextRequest request)
{
    const QString title = request.title;
    const QVariant value = co_await answer(Kind::askText, std::move(request), title);
    co_return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QCoro::Task<std::optional<QDate>> ScriptedDialogHost::pickDate(DateRequest request)
{
    const QString title = request.title;
    // The bounds are copied before request is moved into answer(). An invalid bound leaves that
    // end of the range open.
    const QDate first = request.first;
    const QDate last = request.last;
    const QVariant value = co_await answer(Kind::pickDate, std::move(request), title);
    if (!value.isValid())
        co_return std::nullopt;
    // The range check only reports a failure; the out-of-range day is still returned.
    const QDate day = value.toDate();
    // The real picker offers no day out of range; a script that answers one is wrong.
    if ((first.isValid() && day < first) || (last.isValid() && day > last))
        ADD_FAILURE() << "scripted date " << day.toString(Qt::ISODate).toStdString() << " lies out of range";
    co_return day;
}

QCoro::Task<std::optional<QString>> ScriptedDialogHost::pickFolder(FolderRequest request)
{
    const QString title = request.title;
    const QVariant value = co_await answer(Kind::pickFolder, std::move(request), title);
    co_return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QCoro::Task<std::optional<QStringList>> ScriptedDialogHost::pickOpenFiles(OpenFilesRequest request)
{
    const QString title = request.title;
    const QVariant value = co_await answer(Kind::pickOpenFiles, std::move(request), title);
    // An empty list is treated like an invalid value, as a cancel.
    if (!value.isValid() || value.toStringList().isEmpty())
        co_return std::nullopt;
    co_return value.toStringList();
}

QCoro::Task<std::optional<QString>> ScriptedDialogHost::pickSavePath(SaveRequest request)
{
    const QString title = request.title;
    const QVariant value = co_await answer(Kind::pickSavePath, std::move(request), title);
    co_return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QCoro::Task<std::optional<PhotoSource>> ScriptedDialogHost::askPhotoSource()
{
    // There is no request, so asked records a monostate with an empty title.
    const QVariant value = co_await answer(Kind::askPhotoSource, std::monostate{}, QString());
    if (!value.isValid())
        co_return std::nullopt;
    co_return static_cast<PhotoSource>(value.toInt());
}

QCoro::Task<std::optional<QString>> ScriptedDialogHost::pickPhoto(PhotoRequest request)
{
    // As on this desktop: the camera is not there.
    if (request.source == PhotoSource::camera) {
        asked.push_back({Kind::pickPhoto, request, QString()});
        throw PhotoSourceUnavailableException(QStringLiteral("no camera"));
    }
    const QVariant value = co_await answer(Kind::pickPhoto, request, QString());
    co_return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

} // namespace quorin::test
