/*
 * Turns stored attachment names into names that are safe on common file systems and unique within
 * one export folder. nameFor runs sanitize and then truncate, falls back to a name built from the
 * id, and numbers any name whose comparison key is already in used_. Names passed to markTaken
 * before the first nameFor call are avoided as well.
 */
#include "core/export/attachment_export_namer.h"

#include <algorithm>
#include <array>

namespace quorin {

namespace {

bool isReplaced(QChar c)
{
    static constexpr std::array<char16_t, 9> reserved{u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'};
    // Any unit below U+0020, or any of the nine listed characters, is replaced; e.g. "a/b:c"
    // becomes "a_b_c".
    return c.unicode() < 0x20 || std::find(reserved.begin(), reserved.end(), c.unicode()) != reserved.end();
}

bool isDeviceName(const QString& stem)
{
    const QString upper = stem.toUpper();
    if (upper == u"CON" || upper == u"PRN" || upper == u"AUX" || upper == u"NUL")
        return true;
    // Matched on the upper-cased stem: "con" and "Lpt9" match, while "COM0" and "COM10" do not.
    return upper.size() == 4 && (upper.startsWith(u"COM") || upper.startsWith(u"LPT")) && upper[3] >= u'1'
           && upper[3] <= u'9';
}

/// The position of the last dot when it starts an extension (not the first character), else -1.
qsizetype extensionDot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? dot : -1;
}

qsizetype utf8Length(QStringView text)
{
    qsizetype length = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Bytes per UTF-16 unit: 1 below U+0080, 2 below U+0800, 4 for a valid surrogate pair
        // (both units consumed), and 3 otherwise, a lone surrogate included; e.g. "é😀" counts 2 +
        // 4 = 6.
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            length += 1;
        else if (c < 0x800)
            length += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            length += 4;
            ++i;
        } else
            length += 3;
    }
    return length;
}

} // namespace

QString AttachmentExportNamer::comparisonKey(const QString& name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

void AttachmentExportNamer::markTaken(const QString& name)
{
    used_.insert(comparisonKey(name), 1);
}

QString AttachmentExportNamer::sanitize(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe) {
        if (isReplaced(c))
            c = u'_';
    }
    safe = safe.trimmed();
    while (safe.endsWith(u'.')) {
        safe.chop(1);
        while (!safe.isEmpty() && safe.back().isSpace())
            safe.chop(1);
    }
    if (safe.isEmpty())
        return {};
    const qsizetype dot = extensionDot(safe);
    if (isDeviceName(dot < 0 ? safe : safe.left(dot)))
        return u'_' + safe;
    return safe;
}

QString AttachmentExportNamer::truncate(const QString& name)
{
    if (utf8Length(name) <= maxNameBytes)
        return name;
    QString extension;
    const qsizetype dot = extensionDot(name);
    // An extension is kept only when it is at most 12 UTF-16 units with its dot; a longer tail is
    // cut as part of the stem.
    if (dot >= 0 && name.size() - dot <= 12)
        extension = name.sliced(dot);
    const qsizetype budget = maxNameBytes - utf8Length(extension);
    const QStringView stem = QStringView(name).left(name.size() - extension.size());
    qsizetype kept = 0;
    qsizetype bytes = 0;
    // Whole code points are added until the next would pass the budget, so a surrogate pair is
    // never split; e.g. 300 ASCII letters plus ".txt" keep 196 letters and the extension, 200
    // bytes.
    while (kept < stem.size()) {
        const bool pair = QChar::isHighSurrogate(stem[kept].unicode()) && kept + 1 < stem.size()
                          && QChar::isLowSurrogate(stem[kept + 1].unicode());
        const qsizetype units = pair ? 2 : 1;
        const qsizetype length = utf8Length(stem.sliced(kept, units));
        if (bytes + length > budget)
            break;
        bytes += length;
        kept += units;
    }
    return stem.left(kept).toString() + extension;
}

QString AttachmentExportNamer::nameFor(const QString& extension, const QString& fileName, const QString& id)
{
    QString base = sanitize(fileName);
    if (base.isEmpty()) {
        // With id "abcdef123456" and extension "pdf" this gives "attachment-abcdef12.pdf".
        base = QStringLiteral("attachment-") + id.left(8);
        const QString safeExtension = sanitize(extension);
        if (!extension.isEmpty() && !safeExtension.isEmpty())
            base += u'.' + safeExtension;
    }
    QString name = truncate(base);
    const QString asked = comparisonKey(name);
    if (const auto taken = used_.constFind(asked); taken != used_.constEnd()) {
        const qsizetype dot = extensionDot(name);
        // Numbering resumes after the highest number stored for the asked key: the second "a.txt"
        // becomes "a (2).txt", and the third tries "a (3).txt" directly.
        for (int n = taken.value() + 1;; ++n) {
            const QString number = QStringLiteral(" (%1)").arg(n);
            const QString candidate = dot < 0 ? name + number : name.left(dot) + number + name.sliced(dot);
            if (!used_.contains(comparisonKey(candidate))) {
                used_.insert(asked, n);
                name = candidate;
                break;
            }
        }
    }
    // The returned name is recorded too, so a later request for "a (2).txt" itself is numbered.
    used_.insert(comparisonKey(name), 1);
    return name;
}

} // namespace quorin
