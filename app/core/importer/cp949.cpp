/*
 * Decodes code page 949 bytes with a table of two-byte pairs built once per thread from ICU's
 * windows-949 converter. buildTable asks the converter for every lead and trail pair and stores
 * the ones that give a single UTF-16 unit. decode passes bytes below 0x80 through, looks every
 * other pair up in that table, and turns a byte that starts no mapped pair into U+FFFD.
 */
#include "core/importer/cp949.h"

#include <unicode/ucnv.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace quorin {

namespace {

constexpr int firstLead = 0x81;
constexpr int leadCount = 126;  // 0x81..0xFE
constexpr int cellsPerRow = 190;
constexpr char16_t unmapped = 0xFFFF;

using PairTable = std::array<char16_t, leadCount * cellsPerRow>;

/// The cell of a trail byte in its lead byte's row, or -1 for a byte that is no trail byte.
int trailCell(unsigned char trail)
{
    // E.g. trail 0x41 is cell 0, 0x61 is cell 26, 0x81 is cell 52 and 0xFE is cell 177.
    if (trail >= 0x41 && trail <= 0x5A)
        return trail - 0x41;
    if (trail >= 0x61 && trail <= 0x7A)
        return trail - 0x61 + 26;
    if (trail >= 0x81 && trail <= 0xFE)
        return trail - 0x81 + 52;
    return -1;
}

std::unique_ptr<PairTable> buildTable()
{
    auto table = std::make_unique<PairTable>();
    table->fill(unmapped);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("windows-949", &status),
                                                                  &ucnv_close);
    if (U_FAILURE(status) || !converter)
        throw std::runtime_error("The code page 949 converter is not available");
    // An unmapped pair must stop the conversion, not become a substitute character.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    for (int lead = firstLead; lead <= 0xFE; ++lead) {
        for (int trail = 0x41; trail <= 0xFE; ++trail) {
            const int cell = trailCell(static_cast<unsigned char>(trail));
            if (cell < 0)
                continue;
            const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            UChar out[4];
            status = U_ZERO_ERROR;
            // Reset before each pair so that no state from the previous pair carries over.
            ucnv_reset(converter.get());
            const int32_t length = ucnv_toUChars(converter.get(), out, 4, pair, 2, &status);
            // A pair that fails, or gives anything but one UTF-16 unit, stays unmapped.
            if (U_SUCCESS(status) && length == 1 && out[0] != unmapped)
                (*table)[(lead - firstLead) * cellsPerRow + cell] = out[0];
        }
    }
    return table;
}

const PairTable& pairTable()
{
    // Each thread builds its own table on first use, so lookups need no lock.
    thread_local const std::unique_ptr<PairTable> table = buildTable();
    return *table;
}

} // namespace

QString Cp949::decode(const QByteArray& bytes)
{
    const PairTable& table = pairTable();
    QString text;
    text.reserve(bytes.size());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80) {
            text.append(QChar(byte));
            ++i;
            continue;
        }
        // A lead byte in the last position has no trail and becomes U+FFFD.
        if (byte >= firstLead && byte <= 0xFE && i + 1 < size) {
            const int cell = trailCell(static_cast<unsigned char>(bytes[i + 1]));
            if (cell >= 0) {
                const char16_t mapped = table[(byte - firstLead) * cellsPerRow + cell];
                if (mapped != unmapped) {
                    text.append(QChar(mapped));
                    i += 2;
                    continue;
                }
            }
        }
        // Only the first byte is consumed, so the next byte is decoded on its own: a lead byte
        // followed by a line feed gives U+FFFD and then the line feed.
        text.append(QChar::ReplacementCharacter);
        ++i;
    }
    return text;
}

} // namespace quorin
