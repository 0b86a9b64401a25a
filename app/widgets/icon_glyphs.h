#pragma once

// The application's line icons as small SVG documents, drawn in black for tinting.

#include <QByteArray>
#include <QString>

namespace quorin {

class IconGlyphs
{
public:
    /// The icon's SVG document, or empty for an unknown name.
    [[nodiscard]] static QByteArray svg(const QString& name);
};

} // namespace quorin
