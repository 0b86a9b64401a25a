#pragma once

// A scripted stand-in for the whole dialog host, so that screen flows run without QML. Each call
// records what it was asked and takes the next step of the script, in order:
//   host.willConfirm(true); host.willChoose(1); host.willPickDate(QDate(2026, 5, 1));
// A step of another kind than the call fails the test. When the script has run out, every dialog
// answers as if cancelled. holdNext() leaves the next dialog open until release() or closeAll()
// (the vault locking while it is open: it then answers none).

#include "widgets/dialog_host.h"

#include <QObject>
#include <QVariant>

#include <deque>
#include <memory>
#include <variant>
#include <vector>

namespace quorin::test {

class ScriptedDialogHost : public QObject, public DialogHost
{
    Q_OBJECT

public:
    enum class Kind { confirm, chooseOne, chooseAction, chooseInDialog, askText, pickDate, pickFolder,
                      pickOpenFiles, pickSavePath, askPhotoSource, pickPhoto };

    using Request = std::variant<std::monostate, ConfirmRequest, ChoiceRequest, TextRequest, DateRequest,
                                 FolderRequest, OpenFilesRequest, SaveRequest, PhotoRequest>;
    struct Asked
    {
        Kind kind;
        Request request;
        /// The request's title, for quick checks.
        QString title;
    };

    // The script. Each adds one step; std::nullopt (or false) stands for Cancel.
    void willConfirm(bool answer) { push(Kind::confirm, answer); }
    void willChoose(std::optional<int> index) { push(Kind::chooseOne, optionalVariant(index)); }
    void willChooseAction(std::optional<int> index) { push(Kind::chooseAction, optionalVariant(index)); }
    void willChooseInDialog(std::optional<int> index) { push(Kind::chooseInDialog, optionalVariant(index)); }
    void willAnswerText(std::optional<QString> text) { push(Kind::askText, optionalVariant(text)); }
    void willPickDate(std::optional<QDate> day) { push(Kind::pickDate, optionalVariant(day)); }
    void willPickFolder(std::optional<QString> path) { push(Kind::pickFolder, optionalVariant(path)); }
    void willPickFiles(std::optional<QStringList> paths) { push(Kind::pickOpenFiles, optionalVariant(paths)); }
    void willPickSavePath(std::optional<QString> path) { push(Kind::pickSavePath, optionalVariant(path)); }
    void willChoosePhotoSource(std::optional<PhotoSource> source);
    void willPickPhoto(std::optional<QString> path) { push(Kind::pickPhoto, optionalVariant(path)); }
    /// The next dialog of that kind cannot be created: it throws DialogUnavailableException.
    void willFail(Kind kind, QString message = QStringLiteral("dialog unavailable"));
    /// The next dialog stays open (whatever its scripted answer) until release() or closeAll().
    void holdNext() { holdNext_ = true; }
    /// Answers every held dialog with its scripted answer.
    void release();
    /// Answers every held dialog with none, as a lock does.
    void closeAll();

    [[nodiscard]] int held() const { return held_; }
    [[nodiscard]] bool scriptDone() const { return script_.empty(); }

    /// Everything asked, in order.
    std::vector<Asked> asked;
    /// Kinds not in the script answer none; set to fail the test instead.
    bool failOnUnscripted = false;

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

Q_SIGNALS:
    void releasedAll(bool answered);

private:
    struct Step
    {
        Kind kind;
        QVariant answer;
        std::optional<QString> failure;
    };

    template <typename T>
    static QVariant optionalVariant(const std::optional<T>& value)
    {
        return value ? QVariant::fromValue(*value) : QVariant();
    }
    void push(Kind kind, QVariant answer) { script_.push_back({kind, std::move(answer), std::nullopt}); }
    /// Records the call, takes its step, waits while held; the answer (invalid for none).
    QCoro::Task<QVariant> answer(Kind kind, Request request, QString title);

    std::deque<Step> script_;
    bool holdNext_ = false;
    int held_ = 0;
};

} // namespace quorin::test
