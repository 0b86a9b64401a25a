#pragma once

// An archive item: a title, a description and file attachments, with a category and a history.

#include "data/models/attachment.h"
#include "data/models/edit_record.h"
#include "data/models/json_fields.h"
#include "data/models/sub_millisecond.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorin {

/// The optional parts of a new ArchiveEntry; id and both times default to new ones.
struct ArchiveEntryOptions
{
    std::optional<QString> id{};
    QList<EditRecord> history{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
};

struct ArchiveEntry
{
    ArchiveEntry(QString title, QString description, std::optional<QString> categoryId,
                 QList<Attachment> attachments, ArchiveEntryOptions options = {});

    QString id;
    QString title;
    QString description;
    std::optional<QString> categoryId;
    QList<Attachment> attachments;
    /// Oldest first.
    QList<EditRecord> history;
    QDateTime createdAt;
    QDateTime updatedAt;
    /// What createdAt and updatedAt held below the millisecond when read from a file.
    SubMillisecond createdAtRest{};
    SubMillisecond updatedAtRest{};

    /// Title, description and attachments are always given; the category stays unless given or
    /// cleared (clearCategory wins). Keeps id, createdAt and history; updatedAt is now.
    [[nodiscard]] ArchiveEntry copyWith(QString title, QString description, QList<Attachment> attachments,
                                        std::optional<QString> categoryId = std::nullopt,
                                        bool clearCategory = false) const;

    [[nodiscard]] QStringList attachmentIds() const;

    /// "title", "note" (the description), "attachments", "category", in that order.
    [[nodiscard]] static QStringList diffFields(const ArchiveEntry& before, const ArchiveEntry& after);

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static ArchiveEntry fromJson(const Json& json);

    bool operator==(const ArchiveEntry&) const = default;
};

} // namespace quorin
