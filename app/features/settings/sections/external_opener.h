#pragma once

#include <QUrl>

namespace quorin {

/// Opens an address outside the app: a web page in the default browser, a "mailto" address in the
/// mail client. The sections look one up in the screen registry; without one they use the
/// platform's. Tests register a recording one.
class ExternalOpener
{
public:
    virtual ~ExternalOpener() = default;
    /// False when nothing could open it.
    [[nodiscard]] virtual bool open(const QUrl& url) = 0;

    /// The desktop's URL handlers.
    [[nodiscard]] static ExternalOpener& platform();
};

} // namespace quorin
