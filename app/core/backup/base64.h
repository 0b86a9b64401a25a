#pragma once

// Standard padded Base64 (RFC 4648, section 4) straight between byte spans: a backup encodes its
// attachments and its payload, and each step must not make another full-size copy.

#include <QByteArray>

#include <optional>
#include <string_view>

namespace quorin::base64 {

/// Length of the Base64 text of n bytes.
[[nodiscard]] qsizetype encodedSize(qsizetype n);

/// Writes the encodedSize(size) characters of the Base64 text of data to out, front to back, each
/// group of three bytes read before its four characters are written.
void encodeInto(const char* data, qsizetype size, char* out);

/// Appends the Base64 text of bytes to out (which is grown once).
void append(QByteArray& out, const QByteArray& bytes);

/// Decodes padded standard Base64; none for any other character, a length that is not a multiple
/// of four, or misplaced padding. Only the output is allocated.
[[nodiscard]] std::optional<QByteArray> decode(std::string_view text);

/// decode into out, which has room for decodedSize(text) bytes and may be text's own first byte or
/// lie before it (each group is read before its bytes are written). False for text that decode
/// refuses; out then holds a part of the result.
[[nodiscard]] bool decodeInto(std::string_view text, char* out);

/// Encodes the n bytes that lie at the end of buffer, which holds encodedSize(n) bytes, into the
/// whole buffer: the Base64 text takes their place, each group read before its text is written.
void encodeInPlace(char* buffer, qsizetype n);

/// The decoded length of a text that decode() would accept, without decoding it.
[[nodiscard]] qsizetype decodedSize(std::string_view text);

} // namespace quorin::base64
