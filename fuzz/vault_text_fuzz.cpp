// The vault file's JSON reader (records, legacy keys, dates). Beyond not crashing:
// - it fails only with FormatException;
// - a vault it reads, written back and read again, gives the same records;
// - the same text read as one JSON tree through Vault::fromJson gives the same records.

#include "fuzz_support.h"

#include "data/models/json_fields.h"
#include "data/models/vault.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorin;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Vault vault;
    try {
        vault = Vault::fromJsonText(text);
    } catch (const FormatException&) {
        return 0;
    }

    const std::string written = vault.toJson().dump();
    Vault again;
    try {
        again = Vault::fromJsonText(written);
    } catch (const FormatException& error) {
        std::fprintf(stderr, "written vault does not read: %s\n", error.what());
        FUZZ_CHECK(!"a written vault reads again");
    }
    FUZZ_CHECK(again == vault);
    FUZZ_CHECK(again.toJson().dump() == written);

    const Json tree = Json::parse(text, nullptr, false);
    FUZZ_CHECK(!tree.is_discarded());
    Vault fromTree;
    try {
        fromTree = Vault::fromJson(tree);
    } catch (const FormatException& error) {
        std::fprintf(stderr, "tree reader refuses what the text reader read: %s\n", error.what());
        FUZZ_CHECK(!"the tree reader reads what the text reader reads");
    }
    FUZZ_CHECK(fromTree == vault);
    return 0;
}
