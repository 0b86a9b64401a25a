/*
 * Tests that BackupService's export and restore round-trip vaults and attachment bytes, and that
 * restore rejects bad input with the right exception: InvalidBackupException for files that do not
 * read or are no backup, DecryptionException for a wrong password or altered ciphertext, and
 * FormatException for headers or payloads that parse but break a rule. Most failure cases are
 * built with craft, which seals arbitrary plaintext under a cheap key so that only the format is
 * under test. An external Python reader and writer, started through runTool, checks that files
 * pass both ways between it and the application. Each asynchronous call is driven to completion
 * with await.
 */
#include "core/backup/backup_format.h"
#include "core/backup/backup_service.h"
#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/crypto_service.h"
#include "core/crypto/decryption_exception.h"
#include "data/models/json_fields.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <string>

using namespace quorin;
using quorin::test::await;

namespace {

// The password mixes Hangul, ASCII and spaces, so key derivation always receives multi-byte UTF-8.
const QString password = QStringLiteral("백업 암호 correct horse");
/// Cheap parameters for crafted files: these tests are about the format, not the derivation.
const KdfParams fastKdf{8, 1, 1};

QDateTime at(int day)
{
    // The 250 ms part and local time spec make round-trip comparisons cover sub-second values and
    // the time zone handling.
    return QDateTime(QDate(2026, 1, day), QTime(12, 0, 0, 250), Qt::LocalTime);
}

// The records cover non-ASCII titles, an entry with only an event date, an archive whose category
// "c1" exists, and an attachment "missing-file" that sampleAttachments gives no bytes for.
Vault sampleVault()
{
    Vault vault;
    vault.passwords = {
        PasswordEntry("sign-in", "#work", "s3cret",
                      {.id = "p1",
                       .userId = "me",
                       .url = "https://example.org",
                       .attachments = {Attachment{.id = "att-1", .fileName = "scan.pdf",
                                                  .mime = "application/pdf", .ext = "pdf",
                                                  .sizeBytes = 4}},
                       .createdAt = at(1),
                       .updatedAt = at(2)}),
        PasswordEntry(QStringLiteral("생일"), "", "",
                      {.id = "p2", .eventDate = EventDate(3, 1), .createdAt = at(3), .updatedAt = at(4)}),
    };
    vault.archives = {ArchiveEntry("papers", "", "c1",
                                   {Attachment{.id = "att-2", .fileName = "empty.zip"},
                                    Attachment{.id = "missing-file", .fileName = "gone.png",
                                               .kind = AttachmentKind::image}},
                                   {.id = "a1", .createdAt = at(5), .updatedAt = at(6)})};
    vault.categories = {MemoCategory("c1", QStringLiteral("서류"))};
    return vault;
}

AttachmentBytes sampleAttachments()
{
    // Bytes 0 to 255 cover every byte value once; "att-2" is empty; the 128-character id belongs
    // to no record and is the longest id length the payload rules below still accept (129 is
    // refused).
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary.append(static_cast<char>(i));
    return {{"att-1", binary}, {"att-2", QByteArray()}, {QString(128, 'x'), "long id"}};
}

/// A backup file around the given payload plaintext, sealed with cheap parameters.
QCoro::Task<QByteArray> sealCheaply(QByteArray plaintext)
{
    // This follows the export's sealing steps (fresh salt, derived key, encryption, header), but
    // with caller-chosen plaintext, so a test can wrap any payload in an otherwise valid file.
    auto& crypto = CryptoService::instance();
    const QByteArray salt = crypto.newSalt();
    const SecretKey key = co_await crypto.deriveKey(fastKdf, password, salt);
    const QByteArray sealed = co_await crypto.encrypt(plaintext, key);
    co_return BackupFormat::writeHeader(QDateTime::currentDateTime(), fastKdf, salt, sealed);
}

QByteArray craft(const QByteArray& plaintext)
{
    // Blocks until the coroutine finishes, so test bodies stay synchronous.
    return await(sealCheaply(plaintext));
}

RestoreResult restore(const QByteArray& file, const QString& with = password)
{
    // A fresh service is used for every restore, so no state carries over from the export or from
    // an earlier case.
    BackupService service;
    return await(service.restore(file, with));
}

struct ToolRun
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    // The tool is run with the system Python from the source tree. stdout carries its JSON result
    // and stderr is kept for assertion messages.
    process.start(test::systemPython(),
                  QStringList{QUORIN_SOURCE_DIR "/tests/core/backup/backup_tool.py"} + arguments);
    // Waits at most 120 s; the tool runs real key derivation, including 64 MiB memory in one case.
    process.waitForFinished(120'000);
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A fatal assertion here returns only from this helper, not from the calling test, which then
    // goes on with a missing file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

std::string repeat(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty array, which restore refuses like any empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(BackupService, RoundTripsVaultsAndAttachments)
{
    BackupService service;
    struct Case
    {
        const char* name;
        Vault vault;
        AttachmentBytes attachments;
    };
    // The empty case checks that a vault with no records and no attachments still makes a valid
    // backup.
    const Case cases[] = {{"empty", Vault{}, {}}, {"records", sampleVault(), sampleAttachments()}};
    for (const Case& c : cases) {
        const QByteArray file = await(service.exportBackup(c.attachments, password, c.vault));
        const RestoreResult restored = restore(file);
        EXPECT_EQ(restored.vault, c.vault) << c.name;
        EXPECT_EQ(restored.attachments, c.attachments) << c.name;
    }
}

TEST(BackupService, KeepsTimesToTheMicrosecond)
{
    // Fractions of one microsecond, six digits and 250 µs, plus a trailing "Z" in the history
    // time, test every precision the JSON text may hold.
    const std::string text =
        R"({"schemaVersion":5,"passwords":[{"id":"p","title":"t","note":"","userId":"","password":"","url":"",)"
        R"("attachments":[],"eventDate":null,"ruleYear":null,"ruleMonth":null,"categoryId":null,)"
        R"("history":[{"at":"2026-02-01T10:00:00.000001Z","fields":["title"]}],)"
        R"("createdAt":"2026-01-01T09:00:00.123456","updatedAt":"2026-01-02T09:00:00.000250"}],)"
        R"("archives":[],"categories":[],"passwordRule":null})";
    const Vault vault = Vault::fromJsonText(text);
    // This first proves that Vault parsing and writing alone reproduce the text byte for byte, so
    // a later mismatch can only come from the backup path.
    ASSERT_EQ(vault.toJsonText(), text);
    BackupService service;
    const RestoreResult restored = restore(await(service.exportBackup({}, password, vault)));
    EXPECT_EQ(restored.vault.toJsonText(), text);
}

TEST(BackupService, WritesTheHeaderInItsFixedForm)
{
    BackupService service;
    const QByteArray file = await(service.exportBackup({}, password, Vault{}));
    const Json header = Json::parse(file.toStdString());
    std::vector<std::string> keys;
    // Keys are gathered in iteration order, so the comparison checks the order the header is
    // written in, not just which keys are there.
    for (const auto& [key, value] : header.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"app", "format", "version", "createdAt", "kdf", "salt",
                                              "payload"}));
    EXPECT_EQ(header["app"], "quorin");
    EXPECT_EQ(header["format"], "quorin-backup");
    EXPECT_EQ(header["version"], 2);
    // createdAt carries milliseconds with three optional further digits and no zone suffix.
    EXPECT_TRUE(QRegularExpression(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(\d{3})?$)")
                    .match(json::toQString(header["createdAt"].get<std::string>()))
                    .hasMatch());
    // A real export uses the default parameters, 19456 KiB memory, 3 iterations and 1 lane,
    // serialised in this exact key order.
    EXPECT_EQ(header["kdf"].dump(), R"({"algo":"argon2id","memory":19456,"iterations":3,"parallelism":1})");
    // The Base64 salt must decode to exactly 16 bytes.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(header["salt"])).size(), 16);
    // No space anywhere, since the Base64 fields cannot contain one and the JSON is written
    // without separators.
    EXPECT_EQ(file.indexOf(' '), -1) << "compact JSON";
}

TEST(BackupService, TwoExportsDifferAndBothRestore)
{
    BackupService service;
    const Vault vault = sampleVault();
    const QByteArray first = await(service.exportBackup(sampleAttachments(), password, vault));
    const QByteArray second = await(service.exportBackup(sampleAttachments(), password, vault));
    const Json a = Json::parse(first.toStdString());
    const Json b = Json::parse(second.toStdString());
    // Each export draws a new salt, so both the salt and the sealed payload differ even for
    // identical input.
    EXPECT_NE(a["salt"], b["salt"]);
    EXPECT_NE(a["payload"], b["payload"]);
    EXPECT_EQ(restore(first).vault, vault);
    EXPECT_EQ(restore(second).vault, vault);
}

TEST(BackupService, TellsAWrongPasswordFromAFileThatIsNoBackup)
{
    BackupService service;
    const QByteArray file = await(service.exportBackup(sampleAttachments(), password, sampleVault()));
    try {
        restore(file, "wrong password");
        FAIL() << "restored under a wrong password";
    } catch (const DecryptionException& error) {
        EXPECT_EQ(error.message(), DecryptionException::wrongKeyMessage);
    }

    QByteArray tampered = file;
    // The header's last field is the payload, so ten bytes from the end falls inside its Base64
    // text. Swapping A and B keeps it valid Base64 and changes the ciphertext, so authentication
    // fails.
    tampered[tampered.size() - 10] = tampered[tampered.size() - 10] == 'A' ? 'B' : 'A';
    EXPECT_THROW(restore(tampered), DecryptionException);

    // A payload shorter than nonce and tag.
    QByteArray shortPayload = craft("{}");
    // Everything from the payload key to the end becomes 16 'A' characters, which decode to 12
    // zero bytes, then the closing brace is put back.
    shortPayload.replace(shortPayload.indexOf("\"payload\":\""), shortPayload.size(),
                         "\"payload\":\"AAAAAAAAAAAAAAAA\"}");
    try {
        restore(shortPayload);
        FAIL() << "restored a payload of 12 bytes";
    } catch (const DecryptionException& error) {
        EXPECT_EQ(error.message(), DecryptionException::tooShortMessage);
    }

    try {
        // Valid JSON whose format value differs even by a suffix is reported as no backup; what()
        // prefixes the class name to the Korean message.
        restore(R"({"format":"quorin-backup-v3"})");
        FAIL() << "restored a file of another format";
    } catch (const InvalidBackupException& error) {
        EXPECT_EQ(error.message(), InvalidBackupException::notBackupMessage());
        EXPECT_STREQ(error.what(), "InvalidBackupException: Quorin 백업 파일이 아닙니다");
    }
}

TEST(BackupService, RefusesHeadersThatDoNotRead)
{
    // unreadable and notBackup must arrive as InvalidBackupException with the matching message;
    // parseFailure must arrive as FormatException.
    enum Expected { unreadable, notBackup, parseFailure };
    const std::string kdf = R"("kdf":{"algo":"argon2id","memory":8,"iterations":1,"parallelism":1})";
    const std::string salt = R"("salt":"AAAAAAAAAAAAAAAAAAAAAA==")";
    const std::string payload = R"("payload":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA==")";
    // An empty part leaves its key out entirely, which the "no kdf", "no salt" and "no payload"
    // cases use.
    const auto header = [&](const std::string& k, const std::string& s, const std::string& p) {
        std::string text = R"({"format":"quorin-backup")";
        for (const std::string& part : {k, s, p}) {
            if (!part.empty())
                text += "," + part;
        }
        return text + "}";
    };
    const auto withKdf = [&](const std::string& numbers) {
        return header("\"kdf\":{" + numbers + "}", salt, payload);
    };
    const auto withSalt = [&](const std::string& value) {
        return header(kdf, "\"salt\":" + value, payload);
    };
    // 100,000 levels of nested arrays, to make sure deep nesting is refused as unreadable.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    struct Case
    {
        std::string name;
        std::string text;
        Expected expected;
    };
    // The KDF bounds traced here: 4194304 KiB (4 GiB) memory or 2^32 fails parsing, while 1048576
    // KiB (1 GiB) with 64 passes parses but is refused; memory 15 with 2 lanes is below 8 × 2 =
    // 16; iterations 0 and 65 fail while 17 is refused; 17 lanes fail while 9 are refused. A salt
    // of 22 Base64 characters with "==" is 16 bytes, "AAAAAAAAAA==" is 7, and padding is required.
    const Case cases[] = {
        {"empty file", "", unreadable},
        {"not JSON", "quorin backup", unreadable},
        {"a JSON list", "[1,2]", unreadable},
        {"a JSON text", R"("quorin-backup")", unreadable},
        {"malformed UTF-8", "{\"format\":\"quorin-backup\",\"note\":\"\xC3\x28\"}", unreadable},
        {"trailing text", header(kdf, salt, payload) + "x", unreadable},
        {"deep nesting", "{\"x\":" + deep + "}", unreadable},
        {"no format", R"({"app":"quorin"})", notBackup},
        {"other format", R"({"format":"quorin"})", notBackup},
        {"format not text", R"({"format":["quorin-backup"]})", notBackup},
        {"format null", R"({"format":null})", notBackup},
        {"no kdf", header("", salt, payload), parseFailure},
        {"kdf not an object", header(R"("kdf":"argon2id")", salt, payload), parseFailure},
        {"kdf null", header(R"("kdf":null)", salt, payload), parseFailure},
        {"kdf memory as text", withKdf(R"("memory":"8","iterations":1,"parallelism":1)"), parseFailure},
        {"kdf memory fraction", withKdf(R"("memory":8.5,"iterations":1,"parallelism":1)"), parseFailure},
        {"kdf without iterations", withKdf(R"("memory":8,"parallelism":1)"), parseFailure},
        {"kdf 4 GiB memory", withKdf(R"("memory":4194304,"iterations":1,"parallelism":1)"), parseFailure},
        {"kdf memory 2^32", withKdf(R"("memory":4294967296,"iterations":1,"parallelism":1)"), parseFailure},
        {"kdf memory below 8 x lanes", withKdf(R"("memory":15,"iterations":1,"parallelism":2)"), parseFailure},
        {"kdf 0 iterations", withKdf(R"("memory":8,"iterations":0,"parallelism":1)"), parseFailure},
        {"kdf 65 iterations", withKdf(R"("memory":8,"iterations":65,"parallelism":1)"), parseFailure},
        {"kdf 17 lanes", withKdf(R"("memory":1024,"iterations":1,"parallelism":17)"), parseFailure},
        // Within what a key file may hold, beyond what any backup writer asks: minutes of work.
        {"kdf 1 GiB, 64 passes", withKdf(R"("memory":1048576,"iterations":64,"parallelism":1)"), unreadable},
        {"kdf 256 MiB and 1 KiB", withKdf(R"("memory":262145,"iterations":3,"parallelism":1)"), unreadable},
        {"kdf 17 passes", withKdf(R"("memory":19456,"iterations":17,"parallelism":1)"), unreadable},
        {"kdf 9 lanes", withKdf(R"("memory":19456,"iterations":3,"parallelism":9)"), unreadable},
        {"kdf negative lanes", withKdf(R"("memory":8,"iterations":1,"parallelism":-1)"), parseFailure},
        {"kdf number beyond a double", withKdf(R"("memory":1e999,"iterations":1,"parallelism":1)"),
         parseFailure},
        {"kdf padded with a huge text",
         withKdf(R"("memory":8,"iterations":1,"parallelism":1,"x":")" + std::string(10'000, 'a') + "\""),
         parseFailure},
        {"no salt", header(kdf, "", payload), parseFailure},
        {"salt not text", withSalt("16"), parseFailure},
        {"salt not Base64", withSalt(R"("not base64!!")"), parseFailure},
        {"salt unpadded", withSalt(R"("AAAAAAAAAAAAAAAAAAAAAA")"), parseFailure},
        {"salt of 7 bytes", withSalt(R"("AAAAAAAAAA==")"), parseFailure},
        {"salt of 65 bytes", withSalt("\"" + QByteArray(65, 'a').toBase64().toStdString() + "\""),
         parseFailure},
        {"salt of 64 MiB", withSalt("\"" + std::string(64 << 20, 'A') + "\""), parseFailure},
        {"no payload", header(kdf, salt, ""), parseFailure},
        {"payload not text", header(kdf, salt, R"("payload":{"nonce":"x"})"), parseFailure},
        {"payload not Base64", header(kdf, salt, R"("payload":"AAAA$AAA")"), parseFailure},
    };
    // InvalidBackupException is caught before FormatException, so the first handler that matches
    // decides which expectation is checked; any other exception fails the case.
    for (const Case& c : cases) {
        const QByteArray file = QByteArray::fromStdString(c.text);
        try {
            restore(file);
            ADD_FAILURE() << c.name << ": restored";
        } catch (const InvalidBackupException& error) {
            EXPECT_NE(c.expected, parseFailure) << c.name << ": " << error.what();
            EXPECT_EQ(error.message(), c.expected == unreadable
                                           ? InvalidBackupException::unreadableMessage()
                                           : InvalidBackupException::notBackupMessage())
                << c.name;
        } catch (const FormatException& error) {
            EXPECT_EQ(c.expected, parseFailure) << c.name << ": " << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << c.name << ": unexpected " << error.what();
        }
    }
}

TEST(BackupService, ReadsPayloadsInEveryAcceptedForm)
{
    // A minimal password record that refers to attachment "att-1" and leaves the optional fields
    // out.
    const std::string entry =
        R"({"id":"p1","title":"t","attachments":[{"id":"att-1"}],"createdAt":"2026-01-01T12:00:00.000","updatedAt":"2026-01-01T12:00:00.000"})";
    struct Case
    {
        const char* name;
        std::string plaintext;
        int entries;
        AttachmentBytes attachments;
    };
    const Case cases[] = {
        {"empty wrapper", R"({"vault":{},"attachments":{}})", 0, {}},
        {"no attachments key", R"({"vault":{"passwords":[)" + entry + "]}}", 1, {}},
        {"null attachments", R"({"vault":{},"attachments":null})", 0, {}},
        {"bare vault", R"({"schemaVersion":5,"passwords":[)" + entry + "]}", 1, {}},
        {"null vault reads the whole object", R"({"vault":null,"passwords":[)" + entry + "]}", 1, {}},
        {"bare vault with attachments", R"({"passwords":[)" + entry + R"(],"attachments":{"att-1":"aGk="}})",
         1, {{"att-1", "hi"}}},
        {"escaped Base64 and id", R"({"vault":{},"attachments":{"\u0061tt":"a\/8="}})", 0,
         {{"att", QByteArray("\x6b\xff", 2)}}},
        {"repeated id keeps its place and last value",
         R"({"vault":{},"attachments":{"a":"aGk=","b":"","a":"aG8="}})", 0, {{"a", "ho"}, {"b", ""}}},
        {"record id without bytes", R"({"vault":{"passwords":[)" + entry + R"(]},"attachments":{}})", 1, {}},
        {"unknown keys", R"({"extra":[[[1]]],"vault":{"future":{"x":1}},"attachments":{}})", 0, {}},
    };
    for (const Case& c : cases) {
        const RestoreResult result = restore(craft(QByteArray::fromStdString(c.plaintext)));
        EXPECT_EQ(result.vault.passwords.size(), c.entries) << c.name;
        EXPECT_EQ(result.attachments, c.attachments) << c.name;
    }
}

TEST(BackupService, RefusesPayloadsThatDoNotRead)
{
    // withId puts the id in the attachments map; recordWithId puts it in an archive record's
    // attachment list, so both places apply the same id rules.
    const auto withId = [](const std::string& id) {
        return R"({"vault":{},"attachments":{")" + id + R"(":"aGk="}})";
    };
    const auto recordWithId = [](const std::string& id) {
        return R"({"vault":{"archives":[{"id":"a","title":"t","attachments":[{"id":")" + id +
               R"("}],"createdAt":"2026-01-01T12:00:00.000","updatedAt":"2026-01-01T12:00:00.000"}]}})";
    };
    struct Case
    {
        const char* name;
        std::string plaintext;
    };
    // Ids are refused when empty, "." or "..", when they contain a path separator or a control
    // character (NUL, newline, DEL), or when they exceed 128 bytes: 65 copies of "é" are only 65
    // characters but 130 UTF-8 bytes. Numbers out of double range are refused in both payload
    // forms.
    const Case cases[] = {
        {"not JSON", "vault"},
        {"a list", "[]"},
        {"malformed UTF-8", "{\"vault\":{},\"x\":\"\xFF\"}"},
        {"deep nesting", "{\"vault\":{\"x\":" + std::string(1000, '[') + std::string(1000, ']') + "}}"},
        {"vault a list", R"({"vault":[]})"},
        {"attachments a list", R"({"vault":{},"attachments":["aGk="]})"},
        {"attachment bytes a number", R"({"vault":{},"attachments":{"a":7}})"},
        {"attachment bytes not Base64", R"({"vault":{},"attachments":{"a":"a b="}})"},
        {"vault that does not read", R"({"vault":{"passwords":[{"title":"no id"}]}})"},
        {"number beyond a double", R"({"vault":{"x":[11e308]}})"},
        {"bare vault with a number beyond a double", R"({"passwords":[],"x":-1e400})"},
        {"empty id", withId("")},
        {"current folder", withId(".")},
        {"parent folder", withId("..")},
        {"path", withId("../../.bashrc")},
        {"absolute path", withId("/etc/passwd")},
        {"NUL", withId(R"(a\u0000b)")},
        {"newline", withId(R"(a\nb)")},
        {"DEL", withId("a\x7f" "b")},
        {"129 bytes", withId(std::string(129, 'x'))},
        {"65 two-byte characters", withId(repeat("\xC3\xA9", 65))},
        {"oversized id", withId(std::string(5000, 'x'))},
        {"record attachment with a path", recordWithId("../escape")},
        {"record attachment empty", recordWithId("")},
    };
    // Every case is sealed correctly, so the FormatException can only come from reading the
    // decrypted plaintext.
    for (const Case& c : cases) {
        const QByteArray file = craft(QByteArray::fromStdString(c.plaintext));
        EXPECT_THROW(restore(file), FormatException) << c.name;
    }
}

TEST(BackupService, WritesARepeatedAttachmentIdOnce)
{
    BackupService service;
    // The second "a" carries the same bytes and is dropped, so the restore yields "a" then "b", in
    // first-seen order.
    const QByteArray file = await(service.exportBackup({{"a", "one"}, {"b", "two"}, {"a", "one"}},
                                                       password, Vault{}));
    EXPECT_EQ(restore(file).attachments, (AttachmentBytes{{"a", "one"}, {"b", "two"}}));
}

TEST(BackupService, AppBackupOpensInAnIndependentReader)
{
    QTemporaryDir dir;
    BackupService service;
    const Vault vault = sampleVault();
    const AttachmentBytes attachments = sampleAttachments();
    // The export uses the default KDF parameters, which the tool reads from the header.
    writeFile(dir.filePath("app.quorin"), await(service.exportBackup(attachments, password, vault)));

    const ToolRun run = runTool({"read", dir.filePath("app.quorin"), password});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const Json read = Json::parse(run.output.toStdString());
    // Compares JSON serialisations, so the tool must return the vault with the same key order and
    // number forms the application writes.
    EXPECT_EQ(read["header"]["kdf"], KdfParams::defaults().toJson());
    EXPECT_EQ(read["plaintext"]["vault"].dump(), vault.toJson().dump());
    Json expectedAttachments = Json::object();
    // The tool reports attachments as an object of Base64 text, built here in the export's order,
    // because the dump comparison depends on key order.
    for (const auto& [id, bytes] : attachments)
        expectedAttachments[json::toUtf8(id)] = bytes.toBase64().toStdString();
    EXPECT_EQ(read["plaintext"]["attachments"].dump(), expectedAttachments.dump());
}

TEST(BackupService, IndependentBackupsRestoreInTheApp)
{
    QTemporaryDir dir;
    const Vault vault = sampleVault();
    const std::string vaultText = vault.toJson().dump();
    struct Case
    {
        const char* name;
        std::string plaintext;
        QStringList options;
        AttachmentBytes attachments;
    };
    // 65536 KiB is 64 MiB; app name and version differ from the application's own, and the second
    // case writes a bare vault that has no "vault" wrapper and no attachments.
    const Case cases[] = {
        // Stored parameters are used: the defaults would derive another key and fail to open it.
        {"other app and version, 64 MiB memory",
         R"({"vault":)" + vaultText + R"(,"attachments":{"att-1":"AAEC","att-2":""}})",
         {"--app", "someone-else", "--version", "7", "--memory", "65536", "--iterations", "3"},
         {{"att-1", QByteArray("\0\1\2", 3)}, {"att-2", ""}}},
        {"bare vault, two lanes", vaultText, {"--parallelism", "2", "--iterations", "1"}, {}},
    };
    for (const Case& c : cases) {
        const QString plaintextPath = dir.filePath("plaintext.json");
        const QString backupPath = dir.filePath("tool.quorin");
        writeFile(plaintextPath, QByteArray::fromStdString(c.plaintext));
        const ToolRun run =
            runTool(QStringList{"write", backupPath, password, plaintextPath} + c.options);
        ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
        // An unreadable output file becomes an empty array, which restore rejects, so the case
        // fails loudly.
        const RestoreResult result = restore(readFile(backupPath));
        EXPECT_EQ(result.vault, vault) << c.name;
        EXPECT_EQ(result.attachments, c.attachments) << c.name;
    }
}

TEST(BackupService, RoundTripsAttachmentsOfEverySizeAroundItsPieces)
{
    // Sizes around the pieces the export encodes at a time (768 KiB), in every remainder of three,
    // so the sealed payload's length does too.
    BackupService service;
    AttachmentBytes attachments;
    Vault vault;
    // 786432 bytes is 768 KiB, a multiple of three. The sizes cover zero, one less, equal and one
    // or two more, plus three pieces and two bytes. Each size derives its own content from (i ×
    // 131 + size) mod 256.
    for (const qsizetype size : {0, 1, 2, 3, 4, 786431, 786432, 786433, 786434, 3 * 786432 + 2}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 131 + size) & 0xFF);
        const QString id = QStringLiteral("att-%1").arg(size);
        // Attachments and records accumulate, so every export holds all earlier sizes as well as
        // the new one.
        attachments.emplace_back(id, bytes);
        vault.archives.append(ArchiveEntry(id, "", std::nullopt, {Attachment{.id = id, .fileName = id + ".zip"}}));
        const QByteArray file = await(service.exportBackup(attachments, password, vault));
        const RestoreResult restored = restore(file);
        EXPECT_EQ(restored.vault, vault) << size;
        EXPECT_EQ(restored.attachments, attachments) << size;
    }
}

TEST(BackupService, AFileHandedOverIsReadInItsOwnBufferAndASharedOneIsLeftAsItIs)
{
    BackupService service;
    const Vault vault = sampleVault();
    const QByteArray file = await(service.exportBackup(sampleAttachments(), password, vault));
    // kept is built from the raw bytes, so it shares no buffer with file and still holds the
    // original bytes if restore altered file's buffer in place.
    const QByteArray kept(file.constData(), file.size());
    QByteArray tampered = file;
    tampered[tampered.size() - 10] = tampered[tampered.size() - 10] == 'A' ? 'B' : 'A';
    // An escape in the payload's text is legal JSON: that file is read from a decoded copy.
    const qsizetype slash = file.indexOf('/', file.indexOf("\"payload\""));
    ASSERT_GT(slash, 0);
    const QByteArray escaped = QByteArray(file).insert(slash, '\\');

    const RestoreResult shared = restore(file);
    // restore(file) passes a buffer that file still shares, and this check shows its bytes came
    // through unchanged.
    EXPECT_EQ(file, kept);
    struct Case
    {
        const char* name;
        QByteArray file;
        QString password;
        enum { restores, wrongPassword, parseFailure } expected;
    };
    const Case cases[] = {
        {"handed over", file, password, Case::restores},
        {"escaped payload", escaped, password, Case::restores},
        {"wrong password", file, "wrong password", Case::wrongPassword},
        {"tampered", tampered, password, Case::wrongPassword},
        {"payload not Base64", QByteArray(file).replace(file.size() - 6, 1, "$"), password, Case::parseFailure},
    };
    for (const Case& c : cases) {
        // Building from raw data gives a buffer with no other owner, so the move hands restore the
        // only reference, covering the other buffer path.
        QByteArray alone(c.file.constData(), c.file.size()); // its only copy, moved in
        try {
            const RestoreResult restored = await(service.restore(std::move(alone), c.password));
            EXPECT_EQ(c.expected, Case::restores) << c.name;
            EXPECT_EQ(restored.vault, shared.vault) << c.name;
            EXPECT_EQ(restored.attachments, shared.attachments) << c.name;
        } catch (const DecryptionException& error) {
            EXPECT_EQ(c.expected, Case::wrongPassword) << c.name << ": " << error.what();
        } catch (const FormatException& error) {
            EXPECT_EQ(c.expected, Case::parseFailure) << c.name << ": " << error.what();
        }
    }
}

TEST(BackupService, SuggestsANameFromTheLocalTime)
{
    // The name is built from the local date and time as yyyyMMdd-HHmm, so 9:05 on 1 March 2027
    // becomes "20270301-0905".
    EXPECT_EQ(BackupService::suggestedFileName(QDateTime(QDate(2027, 3, 1), QTime(9, 5))),
              "quorin-backup-20270301-0905.quorin");
    // Without an argument the current time is used, so only the prefix and the first year digit
    // are stable.
    EXPECT_TRUE(BackupService::suggestedFileName().startsWith("quorin-backup-2"));
}
