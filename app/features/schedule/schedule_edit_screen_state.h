#pragma once

// The logic of the schedule editor: a memo's title, note and event date as a form, with the
// date kept as the integers it came with until the user picks another one, the date picker's
// bounds, the event date the form stands for, and the save, removal of the date, deletion and the
// hand-over to the full memo editor. The page closes (closeRequested) with true after any of them.

#include "data/models/event_date.h"
#include "data/models/password_entry.h"
#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QDate>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class DialogHost;
class NavigationService;
class PageOpener;
class ScheduleClock;
class VaultController;

class ScheduleEditScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// The memo being edited; "" to add a new event. Set once, when the page opens.
    Q_PROPERTY(QString entryId READ entryId WRITE setEntryId NOTIFY entryChanged)
    /// The page edits an existing memo (it was found).
    Q_PROPERTY(bool editing READ editing NOTIFY entryChanged)
    /// The memo holds more than a schedule event (a password, attachments, a site, a user id, a category).
    Q_PROPERTY(bool hasExtras READ hasExtras NOTIFY entryChanged)
    /// The text fields, mirrored from QML at every change (and filled from the memo at set-up).
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY fieldsChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY formChanged)
    Q_PROPERTY(Calendar calendar READ calendar WRITE setCalendar NOTIFY formChanged)
    Q_PROPERTY(bool repeatYearly READ repeatYearly WRITE setRepeatYearly NOTIFY formChanged)
    /// The ticked pre-alarms (PreAlarmChoice values) in the order they were ticked.
    Q_PROPERTY(QVariantList preAlarms READ preAlarmList NOTIFY formChanged)
    /// A date is picked.
    Q_PROPERTY(bool hasDate READ hasDate NOTIFY formChanged)
    /// The picked date as the language writes it ("yMd"); "" while none is picked.
    Q_PROPERTY(QString dateText READ dateText NOTIFY formChanged)
    /// A save, removal or deletion runs: its buttons are disabled.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)

public:
    enum class Kind { Birthday, Anniversary, Expiry };
    Q_ENUM(Kind)
    enum class Calendar { Solar, Lunar };
    Q_ENUM(Calendar)
    enum class PreAlarmChoice { OneMonth, OneWeek, OneDay };
    Q_ENUM(PreAlarmChoice)

    /// The full memo editor's page; its property "memoId" names the memo.
    static const QUrl memoEditorUrl;
    /// The date picker's bounds for a date that may lie in the past.
    static const QDate earliestDate;
    static const QDate latestDate;

    explicit ScheduleEditScreenState(QObject* parent = nullptr);
    ~ScheduleEditScreenState() override;

    [[nodiscard]] const QString& entryId() const { return entryId_; }
    void setEntryId(const QString& id);
    [[nodiscard]] bool editing() const { return entry_.has_value(); }
    [[nodiscard]] bool hasExtras() const;
    [[nodiscard]] const QString& title() const { return title_; }
    void setTitle(const QString& text);
    [[nodiscard]] const QString& notes() const { return notes_; }
    void setNotes(const QString& text);
    [[nodiscard]] Kind kind() const { return kind_; }
    /// Also clears a picked date that a one-time due date may not take.
    void setKind(Kind kind);
    [[nodiscard]] Calendar calendar() const { return calendar_; }
    void setCalendar(Calendar calendar);
    [[nodiscard]] bool repeatYearly() const { return repeatYearly_; }
    /// Also clears a picked date that a one-time due date may not take.
    void setRepeatYearly(bool repeat);
    [[nodiscard]] QVariantList preAlarmList() const;
    [[nodiscard]] const QList<PreAlarm>& preAlarms() const { return preAlarms_; }
    /// Ticks (adds at the end) or unticks a pre-alarm.
    Q_INVOKABLE void setPreAlarm(quorin::ScheduleEditScreenState::PreAlarmChoice alarm, bool ticked);
    [[nodiscard]] Q_INVOKABLE bool hasPreAlarm(quorin::ScheduleEditScreenState::PreAlarmChoice alarm) const;
    [[nodiscard]] bool hasDate() const { return month_ > 0; }
    [[nodiscard]] QString dateText() const;
    [[nodiscard]] bool saving() const { return saving_; }

    /// The picked date as a day (a day past the month's end runs into the next month).
    [[nodiscard]] std::optional<QDate> pickedDay() const;
    /// The picker's first selectable day: today for a one-time due date, else earliestDate.
    [[nodiscard]] QDate firstSelectableDay() const;
    /// The event date the form stands for; needs a picked date.
    [[nodiscard]] EventDate buildEventDate() const;

    // The page's buttons.
    Q_INVOKABLE void pickDate();
    Q_INVOKABLE void save();
    Q_INVOKABLE void openFullEditor();
    Q_INVOKABLE void detach();
    Q_INVOKABLE void remove();

    // The flows, awaitable for tests.
    QCoro::Task<> pickDateFlow();
    QCoro::Task<> saveFlow();
    QCoro::Task<> fullEditorFlow();
    QCoro::Task<> detachFlow();
    QCoro::Task<> deleteFlow();

Q_SIGNALS:
    void entryChanged();
    void fieldsChanged();
    void formChanged();
    void savingChanged();
    /// The page closes with this result.
    void closeRequested(const QVariant& result);

protected:
    void readServices(const ScreenServices& services) override;

private:
    void load();
    void setSaving(bool saving);
    void clearDateIfPastForOneTime();
    [[nodiscard]] QDate today() const;
    void close(const QVariant& result);

    VaultController* vault_ = nullptr;
    DialogHost* dialogs_ = nullptr;
    NavigationService* navigation_ = nullptr;
    PageOpener* pages_ = nullptr;
    const ScheduleClock* clock_;
    QString entryId_;
    std::optional<PasswordEntry> entry_;
    QString title_;
    QString notes_;
    Kind kind_ = Kind::Anniversary;
    Calendar calendar_ = Calendar::Solar;
    bool repeatYearly_ = false;
    QList<PreAlarm> preAlarms_;
    // The picked date as the form keeps it; month 0: none.
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    bool saving_ = false;
    bool closing_ = false;
};

} // namespace quorin
