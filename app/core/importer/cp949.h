#pragma once

#include <QByteArray>
#include <QString>

namespace quorin {

/// The Korean Windows code page (Unified Hangul Code, a superset of EUC-KR) to text. The pair
/// table is filled from ICU's "windows-949" converter the first time a thread decodes, and kept
/// for that thread's life.
class Cp949
{
public:
    /// Never fails: a byte that starts no mapped pair becomes U+FFFD, and only that byte is used.
    [[nodiscard]] static QString decode(const QByteArray& bytes);
};

} // namespace quorin
