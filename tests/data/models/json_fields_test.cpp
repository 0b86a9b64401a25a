/*
 * Tests the json field readers. Null counts as absent for the optional and defaulted readers but
 * fails the required ones. A value of the wrong JSON type raises FormatException instead of being
 * converted, and text is read and written as UTF-8.
 */
#include "data/models/json_fields.h"

#include <gtest/gtest.h>

using quorin::FormatException;
using quorin::Json;
namespace json = quorin::json;

TEST(JsonFields, NullReadsLikeAbsent)
{
    const Json object = Json::parse(R"({"a":null,"n":null,"b":null,"l":null})");
    EXPECT_FALSE(json::optionalString(object, "a"));
    EXPECT_EQ(json::stringOr(object, "missing", "x"), "x");
    EXPECT_EQ(json::intOr(object, "n", 7), 7);
    EXPECT_TRUE(json::boolOr(object, "b", true));
    EXPECT_EQ(json::optionalArray(object, "l"), nullptr);
    EXPECT_THROW((void)json::requireString(object, "a"), FormatException);
}

TEST(JsonFields, WrongTypesFail)
{
    // A float with a whole value still fails requireInt, 0 is not read as a bool, and a number too
    // large for requireInt is refused. field itself fails when its container is not an object.
    const Json object = Json::parse(R"({"s":1,"i":"3","f":3.0,"b":0,"l":{},"big":18446744073709551615})");
    EXPECT_THROW((void)json::requireString(object, "s"), FormatException);
    EXPECT_THROW((void)json::requireInt(object, "i"), FormatException);
    EXPECT_THROW((void)json::requireInt(object, "f"), FormatException);
    EXPECT_THROW((void)json::boolOr(object, "b", false), FormatException);
    EXPECT_THROW((void)json::optionalArray(object, "l"), FormatException);
    EXPECT_THROW((void)json::requireInt(object, "big"), FormatException);
    EXPECT_THROW((void)json::field(Json::array(), "x"), FormatException);
}

TEST(JsonFields, ReadsUtf8Text)
{
    const Json object = Json::parse(R"({"t":"한글 \u00e9"})");
    EXPECT_EQ(json::requireString(object, "t"), QStringLiteral("한글 é"));
    EXPECT_EQ(json::toUtf8(QStringLiteral("한글")), "한글");
}

TEST(JsonFields, Int32AndTextListReaders)
{
    // 2147483648 is one past the largest 32-bit int, so requireInt32 refuses it. A list holding
    // one non-string item, or a value that is not an array, makes optionalStringList throw rather
    // than filter.
    const Json object = Json::parse(R"({"i":-7,"big":2147483648,"l":["a","한"],"mixed":["a",1],"n":null})");
    EXPECT_EQ(json::requireInt32(object, "i"), -7);
    EXPECT_EQ(json::int32Or(object, "n", 8), 8);
    EXPECT_THROW((void)json::requireInt32(object, "big"), FormatException);
    EXPECT_EQ(json::optionalStringList(object, "l"), (QStringList{"a", QStringLiteral("한")}));
    EXPECT_FALSE(json::optionalStringList(object, "n"));
    EXPECT_THROW((void)json::optionalStringList(object, "mixed"), FormatException);
    EXPECT_THROW((void)json::optionalStringList(object, "i"), FormatException);
}
