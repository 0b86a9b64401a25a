/*
 * Tests JsonScanner, a validator that also reads the members of a top-level object, by comparing
 * its verdict with Json::accept on a fixed list of documents. Further tests check the nesting
 * limit and the member spans: kind, raw text, decoded key, escape flag and oversized-key flag.
 * scannerAccepts turns a thrown JsonSyntaxError into false, so both verdicts compare as plain
 * booleans.
 */
#include "core/backup/json_scanner.h"
#include "data/models/json_fields.h"

#include <gtest/gtest.h>

#include <string>

using quorin::findMember;
using quorin::Json;
using quorin::JsonKind;
using quorin::JsonScanner;
using quorin::JsonSyntaxError;

namespace {

// validate signals failure only by throwing JsonSyntaxError. Any other exception escapes and fails
// the test.
bool scannerAccepts(const std::string& text)
{
    try {
        JsonScanner::validate(text);
        return true;
    } catch (const JsonSyntaxError&) {
        return false;
    }
}

} // namespace

// The scanner stands in for a full JSON parser, so it must agree with one on every document.
TEST(JsonScanner, AgreesWithAFullParser)
{
    // The first group is valid, including a duplicate key. The rest are refused: trailing or stray
    // commas, bare keys, leading zeros, incomplete numbers, extra values, bad or lone surrogate
    // escapes, a raw tab inside a string, truncated strings, malformed UTF-8 bytes and an embedded
    // NUL.
    const std::string cases[] = {
        R"({})", R"([])", R"("")", R"(0)", R"(-0.5e+10)", R"(true)", R"(null)", " \t\r\n{} \n",
        R"({"a":[1,2,{"b":null}],"c":"\u00e9\ud83d\ude00\n\"\\\/"})", "\"한글 😀\"",
        R"({"a":1,"a":2})", R"([1.0E-2,1e2,0.0])",
        // rejected
        "", " ", R"({)", R"({"a"})", R"({"a":})", R"({"a":1,})", R"([1,])", R"([,])", R"({,})",
        R"({a:1})", R"('a')", R"(01)", R"(-)", R"(1.)", R"(.5)", R"(1e)", R"(+1)", R"(0x10)",
        R"(tru)", R"(nul)", R"(truex)", R"(NaN)", R"({} {})", R"([1 2])", R"("\x")",
        R"("\u12")", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")", "\"tab\there\"",
        "\"unterminated", "\"\\", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\"\x80\"", "\"\xFF\"", std::string("\"a\0b\"", 5)};
    // On a mismatch, the offending text is streamed into the failure message.
    for (const std::string& text : cases)
        EXPECT_EQ(scannerAccepts(text), Json::accept(text)) << text;

    // Stricter than nlohmann, which skips a byte-order mark and stops at a NUL byte.
    EXPECT_FALSE(scannerAccepts("\xEF\xBB\xBF{}"));
    // The NUL after the object must count as trailing input rather than as the end of the
    // document.
    EXPECT_FALSE(scannerAccepts(std::string("{}\0", 3)));
}

TEST(JsonScanner, RefusesNestingBeyondTheLimit)
{
    // nested(3) gives "[[[]]]".
    const auto nested = [](int depth) {
        return std::string(static_cast<std::size_t>(depth), '[') +
               std::string(static_cast<std::size_t>(depth), ']');
    };
    // The limit is inclusive: depth 8 passes a limit of 8, and depth 9 throws.
    EXPECT_NO_THROW(JsonScanner::validate(nested(8), 8));
    EXPECT_THROW(JsonScanner::validate(nested(9), 8), JsonSyntaxError);
    // The outer object, the two inner objects and the array make four levels, which is one more
    // than the limit of 3.
    EXPECT_THROW(JsonScanner::validate(R"({"a":{"b":{"c":[]}}})", 3), JsonSyntaxError);
    // A million levels must be refused without exhausting the stack.
    EXPECT_THROW(JsonScanner::validate(nested(1'000'000)), JsonSyntaxError);
}

TEST(JsonScanner, GivesTopLevelMembersAsSpans)
{
    const std::string text =
        R"( {"s":"plain","e":"a\/b\u00e9","\u0066ormat":"x","o":{"k":[1]},"n":-1.5,"l":null,"s":"last"} )";
    const auto members = JsonScanner::objectMembers(text);
    ASSERT_TRUE(members);
    // Seven members: both "s" entries are kept, in document order.
    ASSERT_EQ(members->size(), 7u);
    EXPECT_EQ((*members)[0].stringBody(), "plain");
    // A string without escapes can be read directly as its body. Member 1 has escapes, so its
    // decoded text comes from stringValue.
    EXPECT_FALSE((*members)[0].escaped);
    EXPECT_TRUE((*members)[1].escaped);
    EXPECT_EQ((*members)[1].stringValue(), "a/b\xC3\xA9");
    EXPECT_EQ((*members)[2].key, "format");
    EXPECT_EQ((*members)[3].kind, JsonKind::object);
    EXPECT_EQ((*members)[3].raw, R"({"k":[1]})");
    EXPECT_EQ((*members)[4].raw, "-1.5");
    EXPECT_EQ((*members)[5].kind, JsonKind::literal);
    // With a duplicate key, findMember returns the later "s" entry.
    EXPECT_EQ(findMember(*members, "s")->stringBody(), "last");
    EXPECT_EQ(findMember(*members, "missing"), nullptr);

    // A top-level value that is not an object gives an empty result. Trailing text after a valid
    // object throws instead.
    EXPECT_FALSE(JsonScanner::objectMembers("[1]"));
    EXPECT_THROW((void)JsonScanner::objectMembers(R"({"a":1} x)"), JsonSyntaxError);
}

TEST(JsonScanner, FlagsOversizedNamesWithoutCopyingThem)
{
    // One byte over maxKeyBytes.
    const std::string name(JsonScanner::maxKeyBytes + 1, 'k');
    const auto members = JsonScanner::objectMembers("{\"" + name + "\":1,\"ok\":2}");
    ASSERT_TRUE(members);
    // The oversized key is flagged and left empty rather than copied. Because of that, looking up
    // "" does not match it, while the next member is still read.
    EXPECT_TRUE((*members)[0].oversizedKey);
    EXPECT_TRUE((*members)[0].key.empty());
    EXPECT_EQ(findMember(*members, ""), nullptr);
    EXPECT_EQ(findMember(*members, "ok")->raw, "2");
}
