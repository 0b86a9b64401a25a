#pragma once

// A memo: free text with optional sign-in fields, attachments, a category and an edit history.
// With an event date it is a schedule event.

#include "data/models/attachment.h"
#include "data/models/edit_record.h"
#include "data/models/event_date.h"
#include "data/models/json_fields.h"
#include "data/models/sub_millisecond.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorin {

/// The optional parts of a new PasswordEntry; id and both times default to new ones.
struct PasswordEntryOptions
{
    std::optional<QString> id{};
    QString userId{};
    QString url{};
    QList<Attachment> attachments{};
    std::optional<EventDate> eventDate{};
    std::optional<int> ruleYear{};
    std::optional<int> ruleMonth{};
    std::optional<QString> categoryId{};
    QList<EditRecord> history{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
};

/// Fields of PasswordEntry::copyWith; unset ones are kept. The flags clear what an unset value
/// cannot, and win over a given eventDate or categoryId.
struct PasswordEntryChanges
{
    std::optional<QString> title{};
    std::optional<QString> note{};
    std::optional<QString> userId{};
    std::optional<QString> password{};
    std::optional<QString> url{};
    std::optional<QList<Attachment>> attachments{};
    std::optional<EventDate> eventDate{};
    std::optional<int> ruleYear{};
    std::optional<int> ruleMonth{};
    std::optional<QString> categoryId{};
    bool clearEventDate = false;
    bool clearCategory = false;
};

struct PasswordEntry
{
    PasswordEntry(QString title, QString note, QString password, PasswordEntryOptions options = {});

    QString id;
    QString title;
    /// The memo body; hashtags live in it.
    QString note;
    QString userId;
    QString password;
    /// The sign-in site.
    QString url;
    QList<Attachment> attachments;
    std::optional<EventDate> eventDate;
    /// The year and month the password suggestion used.
    std::optional<int> ruleYear;
    std::optional<int> ruleMonth;
    /// None: uncategorised.
    std::optional<QString> categoryId;
    /// Oldest first.
    QList<EditRecord> history;
    QDateTime createdAt;
    QDateTime updatedAt;
    /// What createdAt and updatedAt held below the millisecond when read from a file.
    SubMillisecond createdAtRest{};
    SubMillisecond updatedAtRest{};

    /// A new entry with the given fields replaced; keeps id, createdAt and history, updatedAt is now.
    [[nodiscard]] PasswordEntry copyWith(const PasswordEntryChanges& changes = {}) const;

    [[nodiscard]] QStringList attachmentIds() const;

    /// The names of the fields that differ, in a fixed order; empty when nothing changed.
    /// ruleYear, ruleMonth and the times are never compared.
    [[nodiscard]] static QStringList diffFields(const PasswordEntry& before, const PasswordEntry& after);
    /// Same ids in the same order; file names and the rest are not compared.
    [[nodiscard]] static bool sameIds(const QList<Attachment>& a, const QList<Attachment>& b);
    /// The pre-alarms are not compared.
    [[nodiscard]] static bool dateChanged(const std::optional<EventDate>& a, const std::optional<EventDate>& b);

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static PasswordEntry fromJson(const Json& json);

    bool operator==(const PasswordEntry&) const = default;
};

} // namespace quorin
