/*
 * Tests the vault's JSON form. An empty vault writes a fixed compact text with schema version 5,
 * and a full vault round-trips with its records and categories in order. One malformed record
 * anywhere makes the whole read throw a FormatException whose message names the path to the fault:
 * the list, the index, any nested list, then the key.
 */
#include "data/models/vault.h"

#include <gtest/gtest.h>

using namespace quorin;

namespace {

QDateTime at(int day)
{
    return QDateTime(QDate(2026, 1, day), QTime(12, 0), Qt::LocalTime);
}

} // namespace

TEST(VaultJson, EmptyVault)
{
    EXPECT_EQ(Vault{}.toJson().dump(), R"({"schemaVersion":5,"passwords":[],"archives":[],"categories":[],"passwordRule":null})");
    // An empty object, an unknown schema version and null lists all read as an empty vault;
    // version 99 is not refused.
    for (const char* text : {R"({})", R"({"schemaVersion":99,"passwords":null,"passwordRule":null})"}) {
        Vault vault = Vault::fromJson(Json::parse(text));
        EXPECT_EQ(vault, Vault{}) << text;
        // The categories read from a missing key or from null must take appends like a default
        // list.
        vault.categories.append(MemoCategory("grows"));
        EXPECT_EQ(vault.categories.size(), 1);
    }
}

TEST(VaultJson, RoundTripsEveryRecordInOrder)
{
    Vault vault;
    vault.passwords = {
        PasswordEntry("memo", "#a", "", {.id = "p1", .createdAt = at(1), .updatedAt = at(2)}),
        PasswordEntry("event", "", "", {.id = "p2", .eventDate = EventDate(2, 29, 2024, {.kind = EventKind::expiry}),
                                        .categoryId = "c1", .createdAt = at(3), .updatedAt = at(4)}),
    };
    vault.archives = {ArchiveEntry("doc", "", "c1", {Attachment{.id = "x", .fileName = "x.zip"}},
                                   {.id = "a1", .createdAt = at(5), .updatedAt = at(6)})};
    vault.categories = {MemoCategory("c1", QStringLiteral("조렐")), MemoCategory("c2", "Work")};
    vault.passwordRule = PasswordRule{.base = "word"};

    const std::string text = vault.toJson().dump();
    // rfind from position 0 checks that the text starts with this prefix: schemaVersion first,
    // then the first password's id.
    EXPECT_EQ(text.rfind(R"({"schemaVersion":5,"passwords":[{"id":"p1",)", 0), 0u);
    EXPECT_NE(text.find(R"(],"archives":[{"id":"a1",)"), std::string::npos);
    EXPECT_NE(text.find(R"(}],"categories":[{"id":"c1","name":"조렐"},{"id":"c2","name":"Work"}],"passwordRule":{"segments":[)"),
              std::string::npos);
    // Parsing and dumping again gives the same text, so the writer adds no spaces or line breaks.
    EXPECT_EQ(Json::parse(text).dump(), text); // compact
    EXPECT_EQ(Vault::fromJson(Json::parse(text)), vault);
}

TEST(VaultJson, OneBadRecordFailsTheWholeRead)
{
    const std::string good =
        R"({"id":"p1","title":"t","createdAt":"2026-01-01T00:00:00.000","updatedAt":"2026-01-01T00:00:00.000"})";
    // Each expected message runs from the outside in: the list and index, any nested list and
    // index, then the key and its fault.
    const struct
    {
        std::string text;
        const char* message;
    } cases[] = {
        {R"({"passwords":[)" + good + R"(,{"id":"p2","title":"t","createdAt":"bad","updatedAt":"bad"}]})",
         "passwords[1]: \"createdAt\": not an ISO 8601 time: \"bad\""},
        {R"({"passwords":[)" + good + R"(,{"id":"p2","title":"t","attachments":[{"id":"a","kind":"pdf"}],)"
                                      R"("createdAt":"2026-01-01","updatedAt":"2026-01-01"}]})",
         "passwords[1]: attachments[0]: \"kind\": unknown value \"pdf\""},
        {R"({"archives":[{"id":"a"}]})", "archives[0]: \"title\": required"},
        {R"({"categories":[{"id":"c"}]})", "categories[0]: \"name\": required"},
        {R"({"categories":[["c","n"]]})", "categories[0]: category: expected an object"},
        {R"({"passwordRule":{"segments":[{"type":"emoji"}]}})", "passwordRule: segments[0]: \"type\": unknown value \"emoji\""},
        {R"({"passwordRule":"none"})", "passwordRule: passwordRule: expected an object"},
        {R"({"passwords":{}})", "\"passwords\": expected a list"},
        {R"([])", "vault: expected an object"},
    };
    for (const auto& c : cases) {
        try {
            (void)Vault::fromJson(Json::parse(c.text));
            // Reaching this line means bad input was read without a throw.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const FormatException& failure) {
            EXPECT_STREQ(failure.what(), c.message) << c.text;
        }
    }
}
