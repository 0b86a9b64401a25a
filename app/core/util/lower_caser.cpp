#include "core/util/lower_caser.h"

namespace quorin {

namespace {

// The one character whose full lower-case form is longer than itself ("i" and a combining dot);
// every other character maps to one character of the same plane (QString::toLower does no
// context-dependent mapping).
constexpr char16_t kCapitalIWithDot = 0x0130;

} // namespace

QStringView LowerCaser::lower(const QString& text)
{
    const qsizetype size = text.size();
    buffer_.resize(size);
    char16_t* out = reinterpret_cast<char16_t*>(buffer_.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        } else if (c >= 0xAC00 && c <= 0xD7A3) {
            out[i] = c; // Hangul syllables, the most common non-ASCII text here
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t lowered = QChar::toLower(QChar::surrogateToUcs4(c, in[i + 1]));
            out[i] = QChar::highSurrogate(lowered);
            out[i + 1] = QChar::lowSurrogate(lowered);
            ++i;
        } else if (c == kCapitalIWithDot || QChar::isSurrogate(c)) {
            // Lone surrogates too: QString::toLower treats them in its own way.
            fallback_ = text.toLower();
            return fallback_;
        } else {
            out[i] = QChar::toLower(c);
        }
    }
    return QStringView(buffer_.constData(), size);
}

} // namespace quorin
