#pragma once

// Content that names the save it came from, for the tests that kill a process in the middle of
// saves: generation n has its own size, and every part of it carries n.

#include "data/models/vault.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorin::test {

inline Vault generationVault(int n)
{
    Vault vault;
    const int count = (n % 5 + 1) * 150;
    for (int j = 0; j < count; ++j)
        vault.passwords.append(PasswordEntry(QStringLiteral("gen-%1-%2").arg(n).arg(j),
                                             QString(200, QLatin1Char('n')), QStringLiteral("pw")));
    return vault;
}

/// The generation of a vault written by generationVault; none when its parts disagree.
inline std::optional<int> generationOf(const Vault& vault)
{
    if (vault.passwords.isEmpty())
        return std::nullopt;
    const int n = vault.passwords.first().title.section(QLatin1Char('-'), 1, 1).toInt();
    if (vault.passwords.size() != (n % 5 + 1) * 150)
        return std::nullopt;
    for (int j = 0; j < vault.passwords.size(); ++j) {
        if (vault.passwords[j].title != QStringLiteral("gen-%1-%2").arg(n).arg(j))
            return std::nullopt;
    }
    return n;
}

inline QByteArray generationBytes(int n)
{
    const QByteArray head = "gen=" + QByteArray::number(n) + ";";
    return head + QByteArray((n % 5 + 1) * 100000, char('a' + n % 26));
}

inline std::optional<int> generationOf(const QByteArray& bytes)
{
    const int end = bytes.indexOf(';');
    if (!bytes.startsWith("gen=") || end < 0)
        return std::nullopt;
    const int n = bytes.mid(4, end - 4).toInt();
    return bytes == generationBytes(n) ? std::optional<int>(n) : std::nullopt;
}

} // namespace quorin::test
