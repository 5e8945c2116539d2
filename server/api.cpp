#include "server/api.h"

#include <regex>
#include <spdlog/spdlog.h>

#include "server/bodies.h"
#include "server/protocol.h"
#include "server/refusal.h"
#include "support/secrets.h"

namespace quimbor {
namespace {

constexpr size_t kLongestPath = 512;
// Far more than a class plays in an hour, and far less than fills a disk.
constexpr size_t kResultsAnHour = 2000;
constexpr auto kQuotaTime = std::chrono::hours(1);
// One address may be refused thousands of times a second; the log says how often, once a second.
constexpr auto kRefusalLogGap = std::chrono::seconds(1);
// Beyond these, the quiet ones are forgotten.
constexpr size_t kMostQuotas = 10'000;
constexpr size_t kMostRefusalLogs = 10'000;

const std::string& Field(const ApiRequest& request, const std::string& name) {
    const auto found = request.fields.find(name);
    if (found == request.fields.end()) throw Refusal::Malformed("The request lacks " + name);
    return found->second;
}

Refusal NotFound() {
    return {404, "not_found", "There is nothing at this address"};
}

Refusal WrongLogin() {
    return {401, "invalid_grant", "The name or the password is wrong"};
}

Refusal SlowDown() {
    return {429, "slow_down", "Too many wrong attempts; try again within a minute"};
}

}  // namespace

ApiReply ErrorReply(int status, std::string_view error, std::string_view description) {
    return {status, nlohmann::ordered_json{{"error", error}, {"error_description", description}}.dump()};
}

Api::Api(Store& store, std::chrono::seconds tokenLifetime, std::function<Clock::time_point()> now)
    : _store(store), _tokenLifetime(tokenLifetime), _now(std::move(now)) {}

ApiReply Api::Answer(const ApiRequest& request) {
    try {
        return {200, Route(request).dump(-1, ' ', false, Json::error_handler_t::replace)};
    } catch (const Refusal& refusal) {
        LogRefusal(request.address, refusal.what());
        return ErrorReply(refusal.status, refusal.error, refusal.what());
    } catch (const std::exception& error) {
        spdlog::error("A request failed: {}", error.what());
        return ErrorReply(500, "server_error", "The server could not do that");
    }
}

Api::Json Api::Route(const ApiRequest& request) {
    if (request.path == protocol::kVersionPath) return LatestVersion(request);
    if (request.path == protocol::kTokenPath) return Token(request);
    if (request.path == protocol::kPupilsPath) return PupilList(request);
    if (request.path == protocol::kGameSavePath) return GameSave(request);
    if (request.path == protocol::kResultsPath) return Upload(request);
    return Usage(request);
}

// The record has room for every platform; the game is built for Linux.
Api::Json Api::LatestVersion(const ApiRequest& request) {
    const auto release = _store.LatestRelease();
    if (Field(request, protocol::kProduct) != protocol::kProductCode || !release) return Json::object();
    Json record{{"id_version", std::to_string(release->id)},
                {"id_producto", protocol::kProductCode},
                {"nombre_version", release->version},
                {"fecha_version", release->date},
                {"cambios_multiplataforma", release->notes}};
    for (const std::string platform : {"android", "ios", "linux", "osx", "windows"}) record["cambios_" + platform] = "";
    for (const std::string channel : {"android_apk", "android_playstore", "ios", "linux", "osx", "windows"}) {
        record["descarga_" + channel] = channel == "linux" ? release->link : "";
        record["compatible_" + channel] = channel == "linux" ? "1" : "0";
    }
    return record;
}

Api::Json Api::Token(const ApiRequest& request) {
    const std::string& grant = Field(request, protocol::kGrant);
    if (grant != protocol::kPasswordGrant && grant != protocol::kClientGrant) {
        throw Refusal(400, "unsupported_grant_type", "The grant type is unknown");
    }
    const auto school = _store.SchoolOfCustomer(Field(request, protocol::kClientSecret));
    if (Field(request, protocol::kClient) != protocol::kClientName || !school) {
        throw Refusal(401, "invalid_client", "The school is unknown");
    }
    Access access{.school = *school};
    if (grant == protocol::kPasswordGrant) access.pupil = CheckAnimal(request, *school);
    return {{"access_token", _store.IssueToken(access, _tokenLifetime)},
            {"expires_in", _tokenLifetime.count()},
            {"token_type", "Bearer"},
            {"scope", access.pupil ? "pupil" : "client"}};
}

// Guessing is slowed for each address and each pupil, and a right animal makes up for no wrong one. Yet a class behind
// one address must still log in while somebody there guesses: a pupil's animal is checked at once from an address
// where it was last right, so that a guesser gets one more try there only after each of her own logins. An unknown
// name is no guess, and slows nobody.
PupilId Api::CheckAnimal(const ApiRequest& request, SchoolId school) {
    const std::string& password = Field(request, protocol::kPassword);
    const auto pupil = _store.FindPupil(school, Field(request, protocol::kUsername));
    if (!pupil) throw WrongLogin();
    // The hash is part of the key, so that giving the pupil an animal again lets her in at once.
    const std::string pupilKey = fmt::format("{} {}", pupil->id, pupil->passwordHash);
    const std::string& address = request.address;
    const std::string pairKey = fmt::format("{} {}", address, pupilKey);
    const auto now = _now();
    if (!_rightFrom.Has(pairKey) && (!_addressBrake.MayTry(address, now) || !_pupilBrake.MayTry(pupilKey, now))) {
        throw SlowDown();
    }
    if (!VerifyPassword(password, pupil->passwordHash)) {
        _addressBrake.Failed(address, now);
        _pupilBrake.Failed(pupilKey, now);
        _rightFrom.Failed(pairKey);
        throw WrongLogin();
    }
    _rightFrom.Succeeded(pairKey, now);
    return pupil->id;
}

Access Api::Authorize(const ApiRequest& request) {
    const auto school = _store.SchoolOfCustomer(Field(request, protocol::kCustomer));
    const auto access = _store.AccessOf(Field(request, protocol::kToken));
    if (!access || access->school != school) throw Refusal(401, "invalid_token", "The token is unknown or has expired");
    return *access;
}

Access Api::AuthorizePupil(const ApiRequest& request) {
    const Access access = Authorize(request);
    if (!access.pupil) throw Refusal(403, "insufficient_scope", "A client token opens only the pupil list");
    return access;
}

Api::Json Api::PupilList(const ApiRequest& request) {
    Json list = Json::array();
    for (const PupilRecord& pupil : _store.Pupils(Authorize(request).school)) {
        list.push_back({{"username", pupil.name}, {"password", pupil.passwordHash}, {"curso", pupil.course}});
    }
    return list.empty() ? Json::object() : list;
}

Api::Json Api::GameSave(const ApiRequest& request) {
    const Access access = AuthorizePupil(request);
    const auto pupil = _store.FindPupil(access.school, Field(request, protocol::kPupil));
    if (!pupil || pupil->id != access.pupil) throw Refusal(403, "insufficient_scope", "The token is another pupil's");
    Json rows = Json::array();
    for (const BestScore& best : _store.BestScores(access.school, pupil->name)) {
        rows.push_back({{"directorio", best.activity}, {"puntaje", best.score}});
    }
    return rows;
}

// A device's queue holds the results of all who played on it, so any pupil's token brings those of the whole school.
Api::Json Api::Upload(const ApiRequest& request) {
    const Access access = AuthorizePupil(request);
    const std::vector<ReadResult> results = ParseResults(request.body);
    const std::string count = std::to_string(results.size());
    if (Field(request, protocol::kCount) != count) throw Refusal::Malformed("The count does not match the body");
    // The device drops what is refused with the rest, since sending it again would not help.
    std::vector<Result> taken;
    Json refused = Json::array();
    const std::chrono::year latest = LatestYear();
    for (size_t at = 0; at < results.size(); ++at) {
        const Result& result = results[at].result;
        auto fault = results[at].fault ? results[at].fault : FaultOf(result, latest);
        if (!fault && !_store.IsPupilName(access.school, result.pupil)) fault = "The pupil is not the school's";
        if (fault) {
            refused.push_back({{"index", at}, {"reason", *fault}});
        } else {
            taken.push_back(result);
        }
    }
    // The device keeps them, and sends them again later.
    if (!TakeFromQuota(*access.pupil, taken.size())) {
        throw Refusal(429, "slow_down", "This pupil's logins have sent as many results as they may this hour");
    }
    _store.AddResults(access.school, taken);
    Json reply{{"num_total", count}};
    if (!refused.empty()) reply["refused"] = std::move(refused);
    return reply;
}

Api::Json Api::Usage(const ApiRequest& request) {
    static const std::regex kPath(protocol::UsagePath("([0-9a-f]+)") + R"((W\w*R\w*A\w*)/(.*)\.json)");
    std::smatch parts;
    if (request.path.size() > kLongestPath || !std::regex_match(request.path, parts, kPath)) throw NotFound();
    const auto school = _store.SchoolOfUsageKey(parts[1]);
    if (!school) throw NotFound();
    UsageRecord record = ParseUsage(request.body);
    record.activity = parts[2];
    record.pupil = parts[3];
    if (const auto fault = FaultOf(record, LatestYear())) throw Refusal::Malformed(*fault);
    if (!_store.IsPupilName(*school, record.pupil)) throw Refusal::Malformed("The pupil is not the school's");
    _store.AddUsage(*school, record);
    return Json::object();
}

bool Api::TakeFromQuota(PupilId pupil, size_t results) {
    const auto now = _now();
    const std::scoped_lock lock(_quotasMutex);
    if (_quotas.size() > kMostQuotas) {
        std::erase_if(_quotas, [&](const auto& each) { return now >= each.second.start + kQuotaTime; });
    }
    Quota& quota = _quotas[pupil];
    if (quota.taken == 0 || now >= quota.start + kQuotaTime) quota = {now, 0};
    if (quota.taken + results > kResultsAnHour) return false;
    quota.taken += results;
    return true;
}

void Api::LogRefusal(const std::string& address, const char* reason) {
    const auto now = _now();
    const std::scoped_lock lock(_refusalsMutex);
    if (_refusals.size() > kMostRefusalLogs) {
        std::erase_if(_refusals, [&](const auto& each) { return now >= each.second.logged + kRefusalLogGap; });
    }
    const auto [found, added] = _refusals.try_emplace(address);
    RefusalLog& log = found->second;
    if (!added && now < log.logged + kRefusalLogGap) {
        ++log.unlogged;
        return;
    }
    if (log.unlogged > 0) {
        spdlog::info("Refused a request from {}: {} ({} more refused since the last line)", address, reason,
                     log.unlogged);
    } else {
        spdlog::info("Refused a request from {}: {}", address, reason);
    }
    log = {now, 0};
}

}  // namespace quimbor
