#pragma once

// What the memo editor's source files share: its snack bar, the interface language and the
// conversion between the form's event kinds and the stored ones.

#include "data/models/event_date.h"
#include "features/notes/memo_edit_state.h"
#include "l10n/app_localizations.h"
#include "widgets/snack_bar_service.h"

namespace quorin::memo_edit {

inline void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

inline QString language()
{
    return AppLocalizations::instance()->language();
}

inline EventKind toEventKind(MemoEditState::Kind kind)
{
    switch (kind) {
    case MemoEditState::Kind::Birthday:
        return EventKind::birthday;
    case MemoEditState::Kind::Expiry:
        return EventKind::expiry;
    case MemoEditState::Kind::Anniversary:
        break;
    }
    return EventKind::anniversary;
}

inline MemoEditState::Kind fromEventKind(EventKind kind)
{
    switch (kind) {
    case EventKind::birthday:
        return MemoEditState::Kind::Birthday;
    case EventKind::expiry:
        return MemoEditState::Kind::Expiry;
    case EventKind::anniversary:
        break;
    }
    return MemoEditState::Kind::Anniversary;
}

} // namespace quorin::memo_edit
