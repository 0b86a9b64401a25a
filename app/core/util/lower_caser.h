#pragma once

#include <QString>
#include <QStringView>

namespace quorin {

/// The full Unicode lower-case form of texts (exactly QString::toLower), into a buffer reused from
/// one text to the next, so that the list queries lower-case thousands of titles and bodies per
/// pass without allocating.
class LowerCaser
{
public:
    /// Valid until the next call on this object.
    [[nodiscard]] QStringView lower(const QString& text);

private:
    QString buffer_;
    QString fallback_;
};

} // namespace quorin
