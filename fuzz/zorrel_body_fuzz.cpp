// The JSON bodies the browser vault's API reads: each input is the body of a create, an update
// and an unlock request, handed to ZorrelService::handle with a valid page token and session
// (over the in-memory vault of the tests). Beyond not crashing:
// - every answer has an expected status, and a JSON answer is a JSON object;
// - what a create or an update accepts reads back the same: the listed entry equals the one the
//   call returned, and the stored password is the one the body gave.

#include "fuzz_support.h"

#include "core/crypto/decryption_exception.h"
#include "core/crypto/secret_key.h"
#include "core/platform/memory_preferences_store.h"
#include "core/util/clock.h"
#include "core/util/unlock_throttle.h"
#include "data/models/json_fields.h"
#include "features/zorrel/http_request.h"
#include "features/zorrel/http_response.h"
#include "features/zorrel/zorrel_service.h"
#include "support/in_memory_zorrel_vault.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace quorin;

const QString masterPassword = QStringLiteral("fuzz-master-password");
const QByteArray unknownId = "0a0b0c0d-0000-4000-8000-000000000000";

QCoro::Task<SecretKey> unlockWith(SecretKey key, QString password)
{
    if (password != masterPassword)
        throw DecryptionException::wrongKey();
    co_return key;
}

struct Fixture
{
    SecretKey dataKey = SecretKey::fromBytes(QByteArray(32, '\x5a'));
    test::InMemoryZorrelVault vault{dataKey};
    ManualClock clock;
    UnlockThrottle throttle{clock};
    std::unique_ptr<ZorrelService> service;
    QByteArray host;
    QByteArray token;

    Fixture()
    {
        ZorrelService::Options options;
        options.port = 0;
        // The key file's own reader has a target of its own: here a wrong password just fails.
        options.unlocker = [key = dataKey](QString password) {
            return unlockWith(key, std::move(password));
        };
        options.clock = &clock;
        options.throttle = &throttle;
        options.autoStartEnabled = [] { return false; };
        options.preferences = std::make_shared<MemoryPreferencesStore>();
        options.assetFolder = QStringLiteral(QUORIN_FUZZ_ASSET_DIR);
        service = std::make_unique<ZorrelService>(vault, std::move(options));
        FUZZ_CHECK(fuzz::await(service->start()));
        host = "127.0.0.1:" + QByteArray::number(service->port());
        token = service->token().value().toLatin1();
    }
};

Fixture& fixture()
{
    static Fixture value;
    return value;
}

struct Answer
{
    int status = 0;
    Json json; // null when the answer is not JSON
};

Answer call(const QByteArray& method, const QByteArray& target, const QByteArray& body,
            const std::optional<QByteArray>& session)
{
    Fixture& f = fixture();
    HttpRequest request;
    request.method = method;
    request.target = target;
    request.headers = {{"host", f.host}, {"x-zorrel-token", f.token},
                       {"content-type", "application/json"}};
    if (session)
        request.headers.append({"x-zorrel-session", *session});
    request.body = body;
    HttpResponse response;
    fuzz::await(f.service->safeHandle(request, response));
    FUZZ_CHECK(response.status != 500);
    Answer answer{response.status, nullptr};
    for (const auto& [name, value] : response.headers) {
        if (name.toLower() == "content-type" && value == "application/json") {
            answer.json = Json::parse(response.body.constBegin(), response.body.constEnd(), nullptr,
                                      false);
            FUZZ_CHECK(answer.json.is_object());
        }
    }
    return answer;
}

QByteArray openSession()
{
    const Answer answer =
        call("POST", "/api/unlock", R"({"password":"fuzz-master-password"})", std::nullopt);
    FUZZ_CHECK(answer.status == 200);
    return QByteArray::fromStdString(answer.json.at("session").get<std::string>());
}

/// The text under key when the body is a JSON object holding a string there.
std::optional<std::string> bodyText(const Json& body, const char* key)
{
    if (!body.is_object())
        return std::nullopt;
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

/// The entry without "updatedAt": filing it under the browser-vault category moves that time.
Json withoutTime(Json entry)
{
    FUZZ_CHECK(entry.at("updatedAt").is_string());
    entry.erase("updatedAt");
    return entry;
}

bool isBlank(const std::string& text)
{
    return QString::fromStdString(text).trimmed().isEmpty();
}

std::optional<Json> listed(const QByteArray& session, const std::string& id)
{
    const Answer list = call("GET", "/api/entries", {}, session);
    FUZZ_CHECK(list.status == 200);
    for (const Json& entry : list.json.at("entries"))
        if (entry.at("id") == id)
            return entry;
    return std::nullopt;
}

std::string storedPassword(const QByteArray& session, const std::string& id)
{
    const Answer answer = call("POST", "/api/entries/" + QByteArray::fromStdString(id) + "/password",
                               {}, session);
    FUZZ_CHECK(answer.status == 200);
    return answer.json.at("password").get<std::string>();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    (void)fixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fixture& f = fixture();
    // A fresh vault and a fresh session for every input. The last input's sessions expire a day
    // later; once they are swept and the back-off is cleared nothing holds a time, so the clock goes
    // back to where it started (advancing it for ever overflows the clock after ~100k inputs).
    f.vault.vault = Vault{};
    f.clock.advance(std::chrono::hours(24));
    f.service->sessions().sweepExpired();
    f.throttle.reset();
    f.clock.set(ManualClock{}.now());
    const QByteArray session = openSession();

    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The service reads the body as nlohmann does, for UTF-8 text only; the expectations below
    // are worked out the same way.
    const Json parsed = QUtf8StringView(body).isValidUtf8()
        ? Json::parse(body.constBegin(), body.constEnd(), nullptr, false)
        : Json(nullptr);

    const Answer created = call("POST", "/api/entries", body, session);
    FUZZ_CHECK(created.status == 200 || created.status == 400);
    std::optional<std::string> id;
    std::string storedBefore;
    if (created.status == 200) {
        const Json& entry = created.json.at("entry");
        id = entry.at("id").get<std::string>();
        const std::string password = bodyText(parsed, "password").value_or("");
        FUZZ_CHECK(storedPassword(session, *id) == password);
        storedBefore = password;
        // Listed when it has a user id and a password, as the browser vault shows sign-ins only.
        if (const std::optional<Json> stored = listed(session, *id))
            FUZZ_CHECK(withoutTime(*stored) == withoutTime(entry));
        else
            FUZZ_CHECK(isBlank(entry.at("userId").get<std::string>()) || isBlank(password));
    }

    const QByteArray target = "/api/entries/" + (id ? QByteArray::fromStdString(*id) : unknownId);
    const Answer updated = call("PUT", target, body, session);
    FUZZ_CHECK(updated.status == 200 || updated.status == 400);
    if (updated.status == 200) {
        FUZZ_CHECK(id.has_value());
        const Json& entry = updated.json.at("entry");
        FUZZ_CHECK(entry.at("id") == *id);
        const std::string password = storedPassword(session, *id);
        // The password changes only when the body gives one.
        FUZZ_CHECK(password == bodyText(parsed, "password").value_or(storedBefore));
        if (const std::optional<Json> stored = listed(session, *id))
            FUZZ_CHECK(withoutTime(*stored) == withoutTime(entry));
        else
            FUZZ_CHECK(isBlank(entry.at("userId").get<std::string>()) || isBlank(password));
    }
    if (id)
        FUZZ_CHECK(call("DELETE", "/api/entries/" + QByteArray::fromStdString(*id), {}, session)
                       .status
                   == 200);

    const Answer unlocked = call("POST", "/api/unlock", body, std::nullopt);
    FUZZ_CHECK(unlocked.status == 200 || unlocked.status == 401 || unlocked.status == 429);
    FUZZ_CHECK(unlocked.status != 200 || bodyText(parsed, "password") == "fuzz-master-password");
    return 0;
}
