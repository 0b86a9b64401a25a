#include "core/backup/base64.h"

#include <gtest/gtest.h>

#include <string>

namespace base64 = quorin::base64;

TEST(Base64, MatchesQtsEncoderAndRoundTrips)
{
    QByteArray bytes;
    for (int size = 0; size <= 70; ++size) {
        QByteArray encoded;
        encoded.append("x"); // append() must keep what is already there
        base64::append(encoded, bytes);
        EXPECT_EQ(encoded.mid(1), bytes.toBase64()) << size;
        EXPECT_EQ(base64::decodedSize(encoded.mid(1).toStdString()), size);
        EXPECT_EQ(base64::decode(encoded.mid(1).toStdString()), bytes) << size;
        bytes.append(static_cast<char>(size * 37 + 200));
    }
}

TEST(Base64, RefusesWhatIsNotPaddedStandardBase64)
{
    const char* cases[] = {"A",    "AB",   "ABC",      "ABCDE",    "AB=C", "A===", "====",
                           "AB==CDEF", "ab-_", "ab c",   "abc\n",   "ab*=", "=AAA", "AAA=AAA="};
    for (const char* text : cases)
        EXPECT_FALSE(base64::decode(text)) << text;
    EXPECT_EQ(base64::decode("aGk="), QByteArray("hi"));
    EXPECT_EQ(base64::decode("aA=="), QByteArray("h"));
    EXPECT_EQ(base64::decode(""), QByteArray());
}
