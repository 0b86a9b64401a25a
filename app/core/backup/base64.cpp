/*
 * Encodes and decodes padded standard Base64 directly between caller-supplied buffers. A reverse
 * table built at compile time maps each byte to its six-bit value or to a marker, so decoding
 * takes one lookup per character and one mask test per group. Encoding walks three-byte groups
 * front to back, which lets encodeInPlace encode bytes lying at the tail of their own buffer.
 * decode sizes its output with decodedSize before handing it to decodeInto.
 */
#include "core/backup/base64.h"

#include <array>
#include <cstdint>

namespace quorin::base64 {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::uint8_t invalid = 0xFF;

// Every slot starts as invalid (0xFF), and only the 64 alphabet characters get their index, so any
// other byte, '=' included, maps to a value with its top two bits set.
constexpr std::array<std::uint8_t, 256> decodeTable()
{
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
        entry = invalid;
    for (std::uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}

constexpr auto table = decodeTable();

} // namespace

qsizetype encodedSize(qsizetype n)
{
    // Rounds up to whole groups: 1, 2 or 3 bytes give 4 characters, 4 bytes give 8, and 0 gives 0.
    return (n + 2) / 3 * 4;
}

void encodeInto(const char* data, qsizetype size, char* out)
{
    // Each group is read whole before its text is written (encodeInPlace counts on it).
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    qsizetype i = 0;
    for (; i + 3 <= size; i += 3) {
        // Packs the group big-endian into 24 bits, then slices it into four six-bit indexes from
        // the top down.
        const std::uint32_t v = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8) | in[i + 2];
        *out++ = alphabet[(v >> 18) & 0x3F];
        *out++ = alphabet[(v >> 12) & 0x3F];
        *out++ = alphabet[(v >> 6) & 0x3F];
        *out++ = alphabet[v & 0x3F];
    }
    // One leftover byte yields two characters and "==", two leftover bytes yield three characters
    // and "="; with no leftover nothing more is written.
    const qsizetype rest = size - i;
    if (rest == 1) {
        const std::uint32_t v = std::uint32_t(in[i]) << 16;
        *out++ = alphabet[(v >> 18) & 0x3F];
        *out++ = alphabet[(v >> 12) & 0x3F];
        *out++ = '=';
        *out++ = '=';
    } else if (rest == 2) {
        const std::uint32_t v = (std::uint32_t(in[i]) << 16) | (std::uint32_t(in[i + 1]) << 8);
        *out++ = alphabet[(v >> 18) & 0x3F];
        *out++ = alphabet[(v >> 12) & 0x3F];
        *out++ = alphabet[(v >> 6) & 0x3F];
        *out++ = '=';
    }
}

void append(QByteArray& out, const QByteArray& bytes)
{
    const qsizetype start = out.size();
    // Grows out once to its final size so that encodeInto can write straight into the new tail.
    out.resize(start + encodedSize(bytes.size()));
    encodeInto(bytes.constData(), bytes.size(), out.data() + start);
}

qsizetype decodedSize(std::string_view text)
{
    const auto size = static_cast<qsizetype>(text.size());
    qsizetype padding = 0;
    if (size >= 1 && text[text.size() - 1] == '=')
        ++padding;
    if (size >= 2 && text[text.size() - 2] == '=')
        ++padding;
    // Assumes a length that is a multiple of four: "QQ==" gives 4 / 4 * 3 - 2 = 1 byte, and "QUI="
    // gives 2.
    return size / 4 * 3 - padding;
}

bool decodeInto(std::string_view text, char* into)
{
    if (text.size() % 4 != 0)
        return false;
    auto* dst = reinterpret_cast<unsigned char*>(into);
    const auto* src = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t quads = text.size() / 4;
    for (std::size_t q = 0; q < quads; ++q, src += 4) {
        const std::uint8_t a = table[src[0]];
        const std::uint8_t b = table[src[1]];
        const bool last = q + 1 == quads;
        // Only the last group may carry padding; a '=' anywhere else maps to invalid and fails the
        // mask test.
        if (last && src[3] == '=') {
            if ((a | b) & 0xC0)
                return false;
            if (src[2] == '=') {
                *dst++ = static_cast<unsigned char>((a << 2) | (b >> 4));
                continue;
            }
            const std::uint8_t c = table[src[2]];
            if (c == invalid)
                return false;
            *dst++ = static_cast<unsigned char>((a << 2) | (b >> 4));
            *dst++ = static_cast<unsigned char>((b << 4) | (c >> 2));
            continue;
        }
        const std::uint8_t c = table[src[2]];
        const std::uint8_t d = table[src[3]];
        if ((a | b | c | d) & 0xC0) // one of them is invalid: valid values are below 64
            return false;
        *dst++ = static_cast<unsigned char>((a << 2) | (b >> 4));
        *dst++ = static_cast<unsigned char>((b << 4) | (c >> 2));
        *dst++ = static_cast<unsigned char>((c << 6) | d);
    }
    return true;
}

std::optional<QByteArray> decode(std::string_view text)
{
    if (text.size() % 4 != 0)
        return std::nullopt;
    // decodedSize can be trusted here because the length was just checked; if decodeInto then
    // fails, the partly filled buffer is dropped.
    QByteArray out(decodedSize(text), Qt::Uninitialized);
    if (!decodeInto(text, out.data()))
        return std::nullopt;
    return out;
}

// For n = 4 the buffer holds 8 bytes, with the data at offsets 4 to 7. Group 0 is read from 4 to 6
// before its text fills 0 to 3, and the last byte, at 7, is read before its text fills 4 to 7.
void encodeInPlace(char* buffer, qsizetype n)
{
    // encodeInto reads each group before it writes the group's text. The bytes start at offset
    // encodedSize(n) - n, which is at least the number of groups: the text of group k ends at
    // 4k + 4, at or before offset + 3k + 3, where group k + 1 begins.
    encodeInto(buffer + (encodedSize(n) - n), n, buffer);
}

} // namespace quorin::base64
