#pragma once

// A validating JSON reader that copies nothing. A backup holds megabytes of Base64 inside JSON
// strings; building a document tree of it would hold every byte several times over. The scanner
// checks the whole text (grammar, UTF-8, nesting depth) in one pass and hands back the members of
// an object as spans into the text, so each large string can be decoded straight from the input.

#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin {

/// The text is not one well-formed JSON value (or nests deeper than allowed).
class JsonSyntaxError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

enum class JsonKind { object, array, string, number, literal };

/// One member of a scanned object. Views point into the scanned text.
struct JsonMember
{
    std::string key;           ///< unescaped, UTF-8; empty when oversizedKey
    bool oversizedKey = false; ///< the name exceeds maxKeyBytes and was not copied
    JsonKind kind;
    std::string_view raw;  ///< the value's whole text (a string with its quotes)
    bool escaped = false;  ///< for a string: its body holds escape sequences

    /// For a string value: the text between the quotes, escapes not resolved.
    [[nodiscard]] std::string_view stringBody() const { return raw.substr(1, raw.size() - 2); }
    /// For a string value: its text with escapes resolved.
    [[nodiscard]] std::string stringValue() const;
};

class JsonScanner
{
public:
    static constexpr int defaultMaxDepth = 64;
    /// Member names longer than this (as written) are flagged, not copied: no stored document
    /// has names anywhere near this long, and a hostile one must not cost memory.
    static constexpr std::size_t maxKeyBytes = 1024;

    /// Checks that text is exactly one JSON value (surrounding whitespace allowed), with objects
    /// and arrays nested at most maxDepth deep. Throws JsonSyntaxError.
    static void validate(std::string_view text, int maxDepth = defaultMaxDepth);

    /// Validates text, then returns the members of its top-level object in order, or none when the
    /// value is valid JSON but not an object.
    [[nodiscard]] static std::optional<std::vector<JsonMember>>
    objectMembers(std::string_view text, int maxDepth = defaultMaxDepth);

    /// Resolves the escape sequences of a string body that validate() accepted.
    [[nodiscard]] static std::string unescape(std::string_view body);
};

/// The last member named key (JSON readers let a repeated key override earlier ones), or nullptr.
[[nodiscard]] const JsonMember* findMember(const std::vector<JsonMember>& members,
                                           std::string_view key);

} // namespace quorin
