#include "l10n/l10n_helpers.h"

#include <QCoreApplication>

namespace quorin {

QString L10nHelpers::hintErrorMessage(HintError error)
{
    switch (error) {
    case HintError::empty:
        //% "Please enter a password hint."
        return qtTrId("hintError.empty");
    case HintError::invalidChars:
        //% "The hint can't contain digits or symbols (letters only)."
        return qtTrId("hintError.invalidChars");
    case HintError::tooShortKo:
        //% "Please make the hint at least 4 characters."
        return qtTrId("hintError.tooShortKo");
    case HintError::tooShortEn:
        //% "Please make the hint at least 6 characters."
        return qtTrId("hintError.tooShortEn");
    }
    return {};
}

QString L10nHelpers::fileErrorMessage(FileError error, AttachmentSource source)
{
    switch (error) {
    case FileError::badFormat:
        if (source == AttachmentSource::camera) {
            //% "Images must be jpg or png"
            return qtTrId("fileError.badFormatPhoto");
        }
        //% "Unsupported format (pdf, jpg, png, zip, rar only)"
        return qtTrId("fileError.badFormat");
    case FileError::tooLarge:
        //% "Exceeds the %1MB limit"
        return qtTrId("fileError.tooLarge").arg(FileRules::maxBytes / (1024 * 1024));
    }
    return {};
}

QString L10nHelpers::eventKindLabel(EventKind kind)
{
    switch (kind) {
    case EventKind::birthday:
        //% "Birthday"
        return qtTrId("eventKind.birthday");
    case EventKind::anniversary:
        //% "Anniversary"
        return qtTrId("eventKind.anniversary");
    case EventKind::expiry:
        //% "Due date"
        return qtTrId("eventKind.expiry");
    }
    return {};
}

QString L10nHelpers::fieldLabel(const QString& key)
{
    if (key == QLatin1String("title"))
        //% "Title"
        return qtTrId("field.title");
    if (key == QLatin1String("site"))
        //% "Site"
        return qtTrId("field.site");
    if (key == QLatin1String("userId"))
        //% "Login ID"
        return qtTrId("field.userId");
    if (key == QLatin1String("password"))
        //% "Password"
        return qtTrId("field.password");
    if (key == QLatin1String("note"))
        //% "Notes"
        return qtTrId("field.note");
    if (key == QLatin1String("attachments"))
        //% "Attachments"
        return qtTrId("field.attachments");
    if (key == QLatin1String("images"))
        //% "Images"
        return qtTrId("field.images");
    if (key == QLatin1String("date"))
        //% "Date"
        return qtTrId("field.date");
    // The archive's history names a category change too.
    if (key == QLatin1String("category"))
        //% "Category"
        return qtTrId("field.category");
    return key;
}

} // namespace quorin
