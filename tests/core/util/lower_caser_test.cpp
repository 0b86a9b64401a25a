/*
 * Checks LowerCaser::lower against QString::toLower, one code point at a time and over whole
 * texts, including characters outside the BMP, "İstanbul", an empty string and lone surrogates.
 */
#include "core/util/lower_caser.h"

#include <gtest/gtest.h>

using quorin::LowerCaser;

// The fast path must agree with QString::toLower for every character, alone and in a text.
TEST(LowerCaser, AgreesWithToLowerForEveryCharacter)
{
    LowerCaser caser;
    QString all;
    // Surrogate code points are skipped because fromUcs4 cannot encode them alone. The joined
    // string then checks the same characters side by side.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString one = QString::fromUcs4(&c, 1);
        ASSERT_EQ(caser.lower(one), one.toLower()) << "U+" << std::hex << static_cast<unsigned>(c);
        all += one;
    }
    EXPECT_EQ(caser.lower(all), all.toLower());
}

TEST(LowerCaser, TextsAndBufferReuse)
{
    LowerCaser caser;
    const QString texts[] = {
        QStringLiteral("Hello WORLD"), QStringLiteral("서울 Seoul 家族 ÉTÉ Lịch 😀 𐐀"),
        QStringLiteral("İstanbul"), QString(), QStringLiteral("ab"),
        // Lone surrogates.
        QString(QChar(0xD801)) + QStringLiteral("A") + QChar(0xDC00),
    };
    // One caser lowers every text in turn, so nothing it keeps between calls may change a later
    // result.
    for (const QString& text : texts)
        EXPECT_EQ(caser.lower(text), text.toLower()) << text.toStdString();
}
