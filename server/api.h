#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "server/brake.h"
#include "server/store.h"

namespace quimbor {

struct ApiRequest {
    std::string path;
    // From the query and from a form body.
    std::map<std::string, std::string> fields;
    std::string body;
    // The sender's, as the network has it.
    std::string address;
};

struct ApiReply {
    int status = 200;
    std::string body;
};

ApiReply ErrorReply(int status, std::string_view error, std::string_view description);

// The server's answers to the game's posts, apart from the network that carries them.
class Api {
public:
    using Clock = Brake::Clock;

    // `now` is the clock of the brakes and the quotas.
    explicit Api(Store& store, std::chrono::seconds tokenLifetime = std::chrono::hours(12),
                 std::function<Clock::time_point()> now = Clock::now);

    // Never throws: what goes wrong becomes an error record.
    ApiReply Answer(const ApiRequest& request);

private:
    using Json = nlohmann::ordered_json;

    Json Route(const ApiRequest& request);
    Json LatestVersion(const ApiRequest& request);
    Json Token(const ApiRequest& request);
    Json PupilList(const ApiRequest& request);
    Json GameSave(const ApiRequest& request);
    Json Upload(const ApiRequest& request);
    Json Usage(const ApiRequest& request);

    PupilId CheckAnimal(const ApiRequest& request, SchoolId school);
    Access Authorize(const ApiRequest& request);
    Access AuthorizePupil(const ApiRequest& request);
    // Counts the results against the quota for the hour of the pupil whose token sent them, unless they would exceed
    // it, so that logging in again gives no more.
    bool TakeFromQuota(PupilId pupil, size_t results);
    void LogRefusal(const std::string& address, const char* reason);

    struct Quota {
        Clock::time_point start;
        size_t taken = 0;
    };
    struct RefusalLog {
        Clock::time_point logged;
        int unlogged = 0;
    };

    Store& _store;
    std::chrono::seconds _tokenLifetime;
    std::function<Clock::time_point()> _now;
    // A pupil mistakes an animal now and then; a class behind one address, more often.
    Brake _pupilBrake{3};
    Brake _addressBrake{10};
    // Each address with each pupil whose animal was right there last.
    Trust _rightFrom;
    std::mutex _quotasMutex;
    std::map<PupilId, Quota> _quotas;
    std::mutex _refusalsMutex;
    std::map<std::string, RefusalLog> _refusals;
};

}  // namespace quimbor
