/*
 * Validates JSON text in one forward pass and, for a top-level object, records each member as a
 * view into the text instead of building a tree. Scanner keeps a single cursor, pos_; scanValue
 * dispatches on the first byte to the object, array, string, literal or number routine, each of
 * which advances pos_ past what it accepts or throws JsonSyntaxError naming the byte offset. Only
 * the outermost object receives the member vector; nested values are scanned with nullptr, so they
 * are checked but not collected. unescape later resolves escapes in string bodies the scanner
 * accepted and does no checking of its own.
 */
#include "core/backup/json_scanner.h"

#include <cstdint>

namespace quorin {

namespace {

bool isWhitespace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for a non-hex byte; scanHex4 rejects that, while unescape relies on the text having
// been validated already.
int hexValue(unsigned char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Emits a code point as 1 to 4 UTF-8 bytes; for example, U+00E9 is below 0x800 and becomes 0xC3
// 0xA9.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

class Scanner
{
public:
    Scanner(std::string_view text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    /// Scans the whole text; fills members when the top level is an object and members is set.
    JsonKind scanDocument(std::vector<JsonMember>* members)
    {
        skipWhitespace();
        const JsonKind kind = scanValue(0, members);
        skipWhitespace();
        // Trailing text, as in "{} x", fails even though the first value was complete.
        if (pos_ != text_.size())
            fail("unexpected text after the value");
        return kind;
    }

private:
    // The offset is pos_ at the moment of failure, so it points at the offending byte or, where
    // the cursor has already moved on (as in scanHex4), just past it.
    [[noreturn]] void fail(const char* what) const
    {
        throw JsonSyntaxError(std::string("JSON syntax error at byte ") + std::to_string(pos_) +
                              ": " + what);
    }

    [[nodiscard]] bool atEnd() const { return pos_ >= text_.size(); }
    [[nodiscard]] unsigned char peek() const
    {
        // Returns 0 past the end so callers can test characters without a bounds check; where a 0
        // could pass for a real byte, they also test atEnd.
        return atEnd() ? 0 : static_cast<unsigned char>(text_[pos_]);
    }

    void skipWhitespace()
    {
        while (!atEnd() && isWhitespace(peek()))
            ++pos_;
    }

    void expect(char c, const char* what)
    {
        if (atEnd() || text_[pos_] != c)
            fail(what);
        ++pos_;
    }

    // depth counts enclosing containers: the top-level object is entered at depth 1 and each
    // nested object or array adds one, so with the default of 64 a 65th level fails in enter.
    JsonKind scanValue(int depth, std::vector<JsonMember>* members)
    {
        if (atEnd())
            fail("value expected");
        switch (peek()) {
        case '{':
            scanObject(depth + 1, members);
            return JsonKind::object;
        case '[':
            scanArray(depth + 1);
            return JsonKind::array;
        case '"':
            scanString();
            return JsonKind::string;
        case 't':
            scanLiteral("true");
            return JsonKind::literal;
        case 'f':
            scanLiteral("false");
            return JsonKind::literal;
        case 'n':
            scanLiteral("null");
            return JsonKind::literal;
        // Any other first byte goes to scanNumber, which rejects it as a missing digit; stray
        // characters are therefore reported from there.
        default:
            scanNumber();
            return JsonKind::number;
        }
    }

    void enter(int depth)
    {
        if (depth > maxDepth_)
            fail("nested too deeply");
    }

    void scanObject(int depth, std::vector<JsonMember>* members)
    {
        enter(depth);
        ++pos_; // '{'
        skipWhitespace();
        // An empty object returns here and adds nothing to members.
        if (peek() == '}' && !atEnd()) {
            ++pos_;
            return;
        }
        for (;;) {
            skipWhitespace();
            if (peek() != '"' || atEnd())
                fail("member name expected");
            const std::size_t keyStart = pos_;
            const bool keyEscaped = scanString();
            // keyBody drops the two quotes: for "ab" starting at 5, pos_ ends at 9, and the body
            // is the 2 bytes starting at 6.
            const std::string_view keyBody = text_.substr(keyStart + 1, pos_ - keyStart - 2);
            skipWhitespace();
            expect(':', "':' expected");
            skipWhitespace();
            const std::size_t valueStart = pos_;
            // String values are scanned directly rather than through scanValue, so their escape
            // flag can be kept for stringValue.
            const bool valueIsString = peek() == '"';
            bool valueEscaped = false;
            JsonKind kind;
            if (valueIsString) {
                valueEscaped = scanString();
                kind = JsonKind::string;
            } else {
                // Non-string values, nested objects included, are scanned with no member vector,
                // so only top-level members are collected.
                kind = scanValue(depth, nullptr);
            }
            if (members) {
                // raw spans the whole value text, quotes included for a string, and stays valid
                // only while the scanned text lives.
                JsonMember member{{}, false, kind, text_.substr(valueStart, pos_ - valueStart),
                                  valueEscaped};
                // An overlong name is still fully validated but not copied. The limit applies to
                // the name as written, escapes included.
                if (keyBody.size() > JsonScanner::maxKeyBytes)
                    member.oversizedKey = true;
                else
                    member.key = keyEscaped ? JsonScanner::unescape(keyBody) : std::string(keyBody);
                // Repeated names are all kept in order; findMember picks the last.
                members->push_back(std::move(member));
            }
            skipWhitespace();
            if (atEnd())
                fail("'}' expected");
            // After a comma the loop again requires a quoted name, so a trailing comma, as in
            // {"a":1,}, fails.
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect('}', "',' or '}' expected");
            return;
        }
    }

    void scanArray(int depth)
    {
        enter(depth);
        ++pos_; // '['
        skipWhitespace();
        if (peek() == ']' && !atEnd()) {
            ++pos_;
            return;
        }
        for (;;) {
            skipWhitespace();
            scanValue(depth, nullptr);
            skipWhitespace();
            if (atEnd())
                fail("']' expected");
            // A trailing comma, as in [1,], fails because the next scanValue meets ']' and
            // scanNumber rejects it.
            if (peek() == ',') {
                ++pos_;
                continue;
            }
            expect(']', "',' or ']' expected");
            return;
        }
    }

    void scanLiteral(std::string_view word)
    {
        // substr clamps at the end of the text, so a truncated word such as "tru" compares unequal
        // and fails instead of reading past the text.
        if (text_.substr(pos_, word.size()) != word)
            fail("invalid literal");
        pos_ += word.size();
    }

    void scanDigits()
    {
        if (!isDigit(peek()) || atEnd())
            fail("digit expected");
        while (!atEnd() && isDigit(peek()))
            ++pos_;
    }

    void scanNumber()
    {
        // Follows the JSON number grammar: an optional minus, then a single 0 or a run of digits,
        // then an optional fraction and exponent, each needing at least one digit. "01" scans as 0
        // and leaves "1", which the caller then rejects; "+1" and ".5" fail as digit expected.
        if (peek() == '-')
            ++pos_;
        if (atEnd())
            fail("digit expected");
        if (peek() == '0')
            ++pos_;
        else
            scanDigits();
        if (!atEnd() && peek() == '.') {
            ++pos_;
            scanDigits();
        }
        if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
            ++pos_;
            if (!atEnd() && (peek() == '+' || peek() == '-'))
                ++pos_;
            scanDigits();
        }
    }

    std::uint32_t scanHex4()
    {
        // Checks that four bytes remain before the loop indexes text_ directly.
        if (text_.size() - pos_ < 4)
            fail("\\u needs four hex digits");
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(static_cast<unsigned char>(text_[pos_++]));
            if (digit < 0)
                fail("\\u needs four hex digits");
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        return value;
    }

    void scanEscape()
    {
        ++pos_; // '\\'
        if (atEnd())
            fail("unterminated escape");
        const unsigned char c = peek();
        ++pos_;
        switch (c) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return;
        case 'u': {
            const std::uint32_t unit = scanHex4();
            if (unit >= 0xDC00 && unit <= 0xDFFF)
                fail("lone low surrogate");
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                if (text_.substr(pos_, 2) != "\\u")
                    fail("high surrogate without its low half");
                pos_ += 2;
                const std::uint32_t low = scanHex4();
                if (low < 0xDC00 || low > 0xDFFF)
                    fail("high surrogate without its low half");
            }
            return;
        }
        default:
            // Steps back so that the error offset points at the bad escape letter.
            --pos_;
            fail("invalid escape");
        }
    }

    /// One UTF-8 sequence of two to four bytes, strictly: no overlong forms, no surrogates.
    void scanMultibyte()
    {
        const unsigned char lead = peek();
        int length;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // Lead bytes from 0x80 to 0xC1 (continuation bytes and overlong two-byte leads) and from
        // 0xF5 upward are refused. The narrower window for the second byte rules out overlong
        // forms after 0xE0 and 0xF0, surrogates after 0xED, and code points above U+10FFFF after
        // 0xF4.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            fail("invalid UTF-8");
        }
        // A sequence cut off at the end of the text fails here, before any continuation byte is
        // read.
        if (text_.size() - pos_ < static_cast<std::size_t>(length))
            fail("truncated UTF-8");
        for (int i = 1; i < length; ++i) {
            const auto c = static_cast<unsigned char>(text_[pos_ + static_cast<std::size_t>(i)]);
            const unsigned char min = i == 1 ? low : 0x80;
            const unsigned char max = i == 1 ? high : 0xBF;
            if (c < min || c > max)
                fail("invalid UTF-8");
        }
        pos_ += static_cast<std::size_t>(length);
    }

    /// Scans a string starting at its opening quote; returns whether it holds escapes.
    bool scanString()
    {
        ++pos_; // '"'
        bool escaped = false;
        const std::size_t size = text_.size();
        const char* data = text_.data();
        for (;;) {
            // Plain ASCII runs are the bulk of a backup (Base64): keep that loop tight.
            while (pos_ < size) {
                const auto c = static_cast<unsigned char>(data[pos_]);
                // Stops at anything needing attention: a control character, the closing quote, a
                // backslash or a non-ASCII lead byte.
                if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80)
                    break;
                ++pos_;
            }
            if (pos_ >= size)
                fail("unterminated string");
            const unsigned char c = peek();
            if (c == '"') {
                ++pos_;
                return escaped;
            }
            if (c == '\\') {
                escaped = true;
                scanEscape();
            } else if (c < 0x20) {
                // JSON requires raw bytes below 0x20 to be escaped inside strings.
                fail("control character in string");
            } else {
                scanMultibyte();
            }
        }
    }

    std::string_view text_;
    int maxDepth_;
    std::size_t pos_ = 0;
};

} // namespace

std::string JsonMember::stringValue() const
{
    // Copies the body directly when no escapes were seen, skipping the unescape pass.
    return escaped ? JsonScanner::unescape(stringBody()) : std::string(stringBody());
}

void JsonScanner::validate(std::string_view text, int maxDepth)
{
    Scanner(text, maxDepth).scanDocument(nullptr);
}

std::optional<std::vector<JsonMember>> JsonScanner::objectMembers(std::string_view text,
                                                                  int maxDepth)
{
    std::vector<JsonMember> members;
    // A valid document whose top level is an array, string, number or literal yields no members;
    // invalid text throws instead.
    if (Scanner(text, maxDepth).scanDocument(&members) != JsonKind::object)
        return std::nullopt;
    return members;
}

std::string JsonScanner::unescape(std::string_view body)
{
    std::string out;
    out.reserve(body.size());
    std::size_t i = 0;
    const auto hex4 = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t k = 0; k < 4; ++k)
            value = (value << 4) |
                    static_cast<std::uint32_t>(hexValue(static_cast<unsigned char>(body[at + k])));
        return value;
    };
    while (i < body.size()) {
        const char c = body[i];
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        const char kind = body[i + 1];
        i += 2;
        switch (kind) {
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'u': {
            std::uint32_t code = hex4(i);
            i += 4;
            if (code >= 0xD800 && code <= 0xDBFF) {
                const std::uint32_t low = hex4(i + 2);
                i += 6;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, code);
            break;
        }
        default: out.push_back(kind); break; // '"', '\\', '/'
        }
    }
    return out;
}

const JsonMember* findMember(const std::vector<JsonMember>& members, std::string_view key)
{
    // Searches from the back, so a repeated key resolves to its last occurrence; the oversizedKey
    // test keeps the empty key of a flagged entry from matching a lookup of "".
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (!it->oversizedKey && it->key == key)
            return &*it;
    }
    return nullptr;
}

} // namespace quorin
