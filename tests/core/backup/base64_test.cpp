/*
 * Checks the base64 helpers against Qt's own toBase64 for every input length from 0 to 70 bytes,
 * both when appending to a buffer and when working in place. It also checks that decoding refuses
 * anything but complete, padded, standard-alphabet text. The same growing byte array feeds each
 * round, so each length is tried exactly once.
 */
#include "core/backup/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace base64 = quorin::base64;

TEST(Base64, MatchesQtsEncoderAndRoundTrips)
{
    QByteArray bytes;
    // Lengths 0 to 70 cover every remainder of length mod 3, so each padding case appears many
    // times: two '=', one '=' and none.
    for (int size = 0; size <= 70; ++size) {
        QByteArray encoded;
        // The leading "x" is dropped again with mid(1), so the comparison fails if append()
        // overwrote the buffer instead of adding to it.
        encoded.append("x"); // append() must keep what is already there
        base64::append(encoded, bytes);
        EXPECT_EQ(encoded.mid(1), bytes.toBase64()) << size;
        EXPECT_EQ(base64::decodedSize(encoded.mid(1).toStdString()), size);
        EXPECT_EQ(base64::decode(encoded.mid(1).toStdString()), bytes) << size;
        // The product wraps when cast to char, so the bytes spread over the whole range, with and
        // without the high bit.
        bytes.append(static_cast<char>(size * 37 + 200));
    }
}

TEST(Base64, RefusesWhatIsNotPaddedStandardBase64)
{
    // Refused: lengths that are not a multiple of four, padding before data or in the middle, too
    // many '=', the URL-safe alphabet, and spaces or newlines.
    const char* cases[] = {"A",    "AB",   "ABC",      "ABCDE",    "AB=C", "A===", "====",
                           "AB==CDEF", "ab-_", "ab c",   "abc\n",   "ab*=", "=AAA", "AAA=AAA="};
    for (const char* text : cases)
        EXPECT_FALSE(base64::decode(text)) << text;
    EXPECT_EQ(base64::decode("aGk="), QByteArray("hi"));
    EXPECT_EQ(base64::decode("aA=="), QByteArray("h"));
    EXPECT_EQ(base64::decode(""), QByteArray());
}

TEST(Base64, EncodesAndDecodesInTheirOwnBuffer)
{
    QByteArray bytes;
    for (int size = 0; size <= 70; ++size) {
        // The bytes at the end of a buffer of the text's size become the text.
        QByteArray buffer(base64::encodedSize(size) - size, '?');
        buffer.append(bytes);
        base64::encodeInPlace(buffer.data(), size);
        EXPECT_EQ(buffer, bytes.toBase64()) << size;
        // The text decodes to the start of its own buffer.
        ASSERT_TRUE(base64::decodeInto(buffer.toStdString(), buffer.data())) << size;
        EXPECT_EQ(buffer.left(size), bytes) << size;
        bytes.append(static_cast<char>(size * 37 + 200));
    }
    // '$' is outside the alphabet, so decodeInto returns false instead of writing bytes.
    std::string refused = "AAAA$AAA";
    EXPECT_FALSE(base64::decodeInto(refused, refused.data()));
}
