/*
 * Supplies the fallback ExternalOpener: one function-local static PlatformOpener that passes every
 * URL to openInBrowser.
 */
#include "features/settings/sections/external_opener.h"

#include "core/platform/open_in_browser.h"

namespace quorin {

namespace {

class PlatformOpener final : public ExternalOpener
{
public:
    bool open(const QUrl& url) override { return openInBrowser(url); }
};

} // namespace

ExternalOpener& ExternalOpener::platform()
{
    static PlatformOpener opener;
    return opener;
}

} // namespace quorin
