/*
 * Reads vault text through the nlohmann SAX callbacks, so the three record lists never exist as
 * one large tree. One TreeBuilder, document_, collects everything outside those lists. When an
 * array opens right under a root key named passwords, archives or categories, a second builder,
 * element_, builds each element alone; readElement then hands it to the record's fromJson and
 * resets it. After parsing, finish checks the root, reads through the tree any list key whose last
 * value was not streamed, and reads the rule.
 */
#include "data/models/vault_sax_reader.h"

#include "data/models/vault.h"

#include <string>
#include <vector>

namespace quorin {

namespace {

// Builds one JSON tree from parser events, as the DOM parser would (a repeated key keeps its
// last value).
class TreeBuilder
{
public:
    [[nodiscard]] bool idle() const { return stack_.empty(); }
    [[nodiscard]] std::size_t depth() const { return stack_.size(); }
    [[nodiscard]] bool hasRoot() const { return hasRoot_; }
    [[nodiscard]] Json& root() { return root_; }
    [[nodiscard]] const Json& root() const { return root_; }
    [[nodiscard]] Json& top() { return *stack_.back(); }

    // With nothing open, the value becomes the root. Inside an array it is appended. Inside an
    // object it is written to the member last named by key(). open() pushes the returned address.
    Json* add(Json&& value)
    {
        if (stack_.empty()) {
            root_ = std::move(value);
            hasRoot_ = true;
            return &root_;
        }
        Json& container = *stack_.back();
        if (container.is_array()) {
            container.push_back(std::move(value));
            return &container.back();
        }
        *slot_ = std::move(value);
        return slot_;
    }

    void open(Json&& container) { stack_.push_back(add(std::move(container))); }
    void close() { stack_.pop_back(); }
    // operator[] finds or inserts the member, so a repeated key points at the same member and its
    // later value overwrites the earlier one.
    void key(const std::string& name) { slot_ = &(*stack_.back())[name]; }

    void reset()
    {
        root_ = Json();
        hasRoot_ = false;
        stack_.clear();
        slot_ = nullptr;
    }

private:
    Json root_;
    bool hasRoot_ = false;
    // Open containers, from outermost to innermost. Only the innermost one gains children, so the
    // addresses of the others do not move while they stay open.
    std::vector<Json*> stack_;
    Json* slot_ = nullptr;
};

// The three record lists of the vault are read element by element: each element is built as its
// own small tree, handed to the record's fromJson and dropped. Everything else goes into the
// document tree.
class VaultTextReader final : public nlohmann::json_sax<Json>
{
public:
    // Runs only after sax_parse succeeded; the root must be an object.
    Vault finish()
    {
        if (!document_.hasRoot() || !document_.root().is_object())
            throw FormatException("vault: expected an object");
        const Json& root = document_.root();
        // A list key whose last value was not a streamed list is null (an empty list) or of a
        // wrong type, which the usual reader reports.
        if (!streamed("passwords"))
            vault_.passwords = json::readList(root, "passwords", &PasswordEntry::fromJson);
        if (!streamed("archives"))
            vault_.archives = json::readList(root, "archives", &ArchiveEntry::fromJson);
        if (!streamed("categories"))
            vault_.categories = json::readList(root, "categories", &MemoCategory::fromJson);
        // The rule is never streamed, so it is read from the document tree the same way the tree
        // reader reads it.
        vault_.passwordRule = Vault::ruleFromJson(root);
        return std::move(vault_);
    }

    [[nodiscard]] const std::string& syntaxError() const { return syntaxError_; }

    bool null() override { return value(Json(nullptr)); }
    bool boolean(bool v) override { return value(Json(v)); }
    bool number_integer(number_integer_t v) override { return value(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return value(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return value(Json(v)); }
    bool string(string_t& v) override { return value(Json(std::move(v))); }
    bool binary(binary_t&) override { return false; } // not produced by the JSON text parser

    bool start_object(std::size_t) override { return start(Json::object()); }
    // Streams only when the array comes right after a key that named a record list at depth 1,
    // i.e. a direct member of the root. {"passwords":[...]} streams; {"x":{"passwords":[...]}}
    // does not, since that key is met at depth 2.
    bool start_array(std::size_t) override
    {
        if (list_ == List::none && candidate_ != List::none && document_.depth() == 1) {
            // The value of a record list: stream its elements.
            list_ = candidate_;
            candidate_ = List::none;
            index_ = 0;
            clearList();
            // The empty array is added to the tree without being opened, so depth stays 1 and
            // streamed() later sees that the key held a list. Its closing bracket is handled in
            // end().
            document_.add(Json::array());
            return true;
        }
        return start(Json::array());
    }

    bool key(string_t& name) override
    {
        if (list_ != List::none) {
            element_.key(name);
            return true;
        }
        document_.key(name);
        // Any other key, or a key at a deeper level, cancels a pending record list.
        candidate_ = document_.depth() == 1 ? listNamed(name) : List::none;
        return true;
    }

    bool end_object() override { return end(); }
    bool end_array() override { return end(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override
    {
        // Kept for the message that readVaultTextSax throws; returning false stops the parse.
        syntaxError_ = failure.what();
        return false;
    }

private:
    enum class List { none, passwords, archives, categories };

    static List listNamed(const std::string& name)
    {
        if (name == "passwords")
            return List::passwords;
        if (name == "archives")
            return List::archives;
        if (name == "categories")
            return List::categories;
        return List::none;
    }

    // True when the last value under key is an array, which only a streamed list leaves there. For
    // {"passwords":[...],"passwords":null} it is false, and finish then reads the null as an empty
    // list.
    [[nodiscard]] bool streamed(const char* key) const
    {
        const Json& root = document_.root();
        const auto it = root.find(key);
        // Streamed lists leave an empty list behind in the document tree.
        return it != root.end() && it->is_array();
    }

    // Called as each streamed list starts, so a second list under the same key replaces the
    // records of the first.
    void clearList()
    {
        // A repeated key keeps its last value, as in the tree reader.
        switch (list_) {
        case List::passwords:
            vault_.passwords.clear();
            break;
        case List::archives:
            vault_.archives.clear();
            break;
        case List::categories:
            vault_.categories.clear();
            break;
        case List::none:
            break;
        }
    }

    // Opening any container clears candidate_, so "passwords":{...} is not streamed and goes into
    // the document tree.
    bool start(Json&& container)
    {
        candidate_ = List::none;
        if (list_ != List::none)
            element_.open(std::move(container));
        else
            document_.open(std::move(container));
        return true;
    }

    bool value(Json&& v)
    {
        candidate_ = List::none;
        if (list_ == List::none) {
            document_.add(std::move(v));
            return true;
        }
        element_.add(std::move(v));
        // A scalar element is complete at once, so fromJson sees it alone and reports its type.
        if (element_.idle())
            readElement();
        return true;
    }

    bool end()
    {
        if (list_ == List::none) {
            document_.close();
            return true;
        }
        if (element_.idle()) {
            list_ = List::none; // the record list itself ends
            return true;
        }
        element_.close();
        if (element_.idle())
            readElement();
        return true;
    }

    // Turns the finished element_ tree into a record and appends it. It is called only while a
    // list streams.
    void readElement()
    {
        const char* name = list_ == List::passwords ? "passwords" : list_ == List::archives ? "archives" : "categories";
        try {
            switch (list_) {
            case List::passwords:
                vault_.passwords.append(PasswordEntry::fromJson(element_.root()));
                break;
            case List::archives:
                vault_.archives.append(ArchiveEntry::fromJson(element_.root()));
                break;
            case List::categories:
                vault_.categories.append(MemoCategory::fromJson(element_.root()));
                break;
            case List::none:
                break;
            }
        } catch (const FormatException& failure) {
            // index_ counts the elements already read, so a failure in the third record reads
            // "passwords[2]: ...".
            throw FormatException(std::string(name) + "[" + std::to_string(index_) + "]: " + failure.what());
        }
        ++index_;
        element_.reset();
    }

    TreeBuilder document_;
    TreeBuilder element_;
    List list_ = List::none;
    // The record list named by the key just read at depth 1, waiting to see whether its value is
    // an array.
    List candidate_ = List::none;
    std::size_t index_ = 0;
    std::string syntaxError_;
    Vault vault_;
};

} // namespace

Vault readVaultTextSax(std::string_view utf8)
{
    VaultTextReader reader;
    if (!Json::sax_parse(utf8, &reader))
        throw FormatException("vault: not valid JSON: " + reader.syntaxError());
    return reader.finish();
}

} // namespace quorin
