#pragma once

// Name filters for the platform's file dialogs ("Label (*.pdf *.png)"), matching every case of
// each extension: Linux file systems and GTK's dialog compare names case-sensitively, and a
// "SCAN.PDF" from a camera or Windows must still be offered. The dialogs show the label only.

#include <QString>
#include <QStringList>

namespace quorin {

/// One wildcard per extension, each letter in both cases ("pdf" gives "*.[pP][dD][fF]").
[[nodiscard]] QString caseInsensitivePattern(const QString& extension);

/// The dialog's filter list: one filter of every extension under the label; empty for none.
[[nodiscard]] QStringList fileNameFilters(const QString& label, const QStringList& extensions);

/// A save dialog's filter: the extensions as written ("Label (*.quorin)"). The name is the user's
/// to type; the dialog host adds the first extension when it is missing.
[[nodiscard]] QStringList saveNameFilters(const QString& label, const QStringList& extensions);

} // namespace quorin
