#pragma once

// The one modal password prompt of the settings flows and the first-run restore: its configuration,
// the state behind the QML dialog, and the service a flow awaits.

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

/// What a caller asks for. minLength counts UTF-16 code units.
struct PassphraseDialog
{
    QString title;
    QString message;
    bool confirm = false;
    int minLength = 1;
};

/// The rules of the dialog's OK action; the dialog only collects and compares text.
class PassphraseDialogState : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    /// True when a second field asks for the password again.
    Q_PROPERTY(bool confirm READ confirm WRITE setConfirm NOTIFY configChanged)
    /// The shortest accepted password.
    Q_PROPERTY(int minLength READ minLength WRITE setMinLength NOTIFY configChanged)
    /// The message under the fields, "" when none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)

public:
    explicit PassphraseDialogState(QObject* parent = nullptr);

    [[nodiscard]] bool confirm() const { return confirm_; }
    void setConfirm(bool confirm);
    [[nodiscard]] int minLength() const { return minLength_; }
    void setMinLength(int minLength);
    [[nodiscard]] QString errorText() const { return errorText_; }

    /// The error for a submission, or none when the password is accepted. The length is checked
    /// before the comparison, so a short password that differs gets the length message.
    [[nodiscard]] static std::optional<QString> check(const QString& password, const QString& confirmation,
                                                      bool confirm, int minLength);

    /// OK: accepts (emits finished with the text as typed) or sets the error text.
    Q_INVOKABLE bool submit(const QString& password, const QString& confirmation);
    /// Cancel: emits finished without a value.
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void configChanged();
    void errorTextChanged();
    void finished(bool accepted, const QString& password);

private:
    bool confirm_ = false;
    int minLength_ = 1;
    QString errorText_;
    bool done_ = false;
};

/// Opens the password prompt; the app's is drawn in QML, tests use a scripted one.
class PassphraseDialogService
{
public:
    virtual ~PassphraseDialogService() = default;
    /// The text exactly as typed, or none for Cancel (or when the dialog was closed from outside).
    virtual QCoro::Task<std::optional<QString>> showPassphraseDialog(PassphraseDialog config) = 0;
};

} // namespace quorin
