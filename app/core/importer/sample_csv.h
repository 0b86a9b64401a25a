#pragma once

#include <QByteArray>

namespace quorin {

/// The sample file the settings offer to fill in: a header and one example row.
class SampleCsv
{
public:
    [[nodiscard]] static QByteArray bytes();
};

} // namespace quorin
