/*
 * Converts Argon2id cost parameters to and from their JSON object, and rejects costs or salt
 * lengths out of range with FormatException before any derivation uses them. fromJson reads the
 * three integers, bounds them, and only then narrows them to the struct's unsigned fields.
 */
#include "core/crypto/kdf_params.h"

#include <string>

namespace quorin {

Json KdfParams::toJson() const
{
    Json json = Json::object();
    json["algo"] = "argon2id";
    json["memory"] = memory;
    json["iterations"] = iterations;
    json["parallelism"] = parallelism;
    return json;
}

KdfParams KdfParams::fromJson(const Json& json)
{
    json::requireObject(json, "\"kdf\"");
    const qint64 memory = json::requireInt(json, "memory");
    const qint64 iterations = json::requireInt(json, "iterations");
    const qint64 parallelism = json::requireInt(json, "parallelism");
    // Bounds are checked on the 64-bit values before narrowing, so a negative or over-large number
    // fails here instead of wrapping when it is cast to uint32.
    checkBounds(memory, iterations, parallelism);
    return {static_cast<std::uint32_t>(memory), static_cast<std::uint32_t>(iterations),
            static_cast<std::uint32_t>(parallelism)};
}

void KdfParams::checkBounds(qint64 memory, qint64 iterations, qint64 parallelism)
{
    // Parallelism is checked first because the memory floor depends on it: with parallelism 4,
    // memory must be at least 32 KiB.
    if (parallelism < 1 || parallelism > maxParallelism)
        throw FormatException("\"parallelism\": must be 1 to " + std::to_string(maxParallelism));
    if (memory < 8 * parallelism || memory > maxMemory)
        throw FormatException("\"memory\": must be 8 x parallelism to " + std::to_string(maxMemory)
                              + " KiB");
    if (iterations < 1 || iterations > maxIterations)
        throw FormatException("\"iterations\": must be 1 to " + std::to_string(maxIterations));
}

void KdfParams::checkSalt(const QByteArray& salt)
{
    if (salt.size() < minSaltLength || salt.size() > maxSaltLength)
        throw FormatException("\"salt\": must be " + std::to_string(minSaltLength) + " to "
                              + std::to_string(maxSaltLength) + " bytes");
}

} // namespace quorin
