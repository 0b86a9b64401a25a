// The sealed payload's plaintext of a backup file ({"vault": ..., "attachments": {id: Base64}},
// or a bare vault). Beyond not crashing:
// - it fails only with FormatException;
// - what it reads, written back and read again, gives the same vault and attachments;
// - every attachment id it returns can name an attachment file.

#include "fuzz_support.h"

#include "core/backup/backup_format.h"
#include "data/models/json_fields.h"

#include <QByteArrayView>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorin;
    const QByteArrayView plaintext(data, static_cast<qsizetype>(size));
    RestoreResult result;
    try {
        result = BackupFormat::readPayload(plaintext);
    } catch (const FormatException&) {
        return 0;
    }
    for (const auto& [id, bytes] : result.attachments)
        BackupFormat::checkAttachmentId(id); // throws (and so fails the run) for a bad id

    const QByteArray written = BackupFormat::writePayload(result.vault, result.attachments);
    RestoreResult again;
    try {
        again = BackupFormat::readPayload(written);
    } catch (const FormatException& error) {
        std::fprintf(stderr, "written payload does not read: %s\n", error.what());
        FUZZ_CHECK(!"a written payload reads again");
    }
    FUZZ_CHECK(again.vault == result.vault);
    FUZZ_CHECK(again.attachments == result.attachments);
    return 0;
}
