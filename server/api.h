#pragma once

#include <chrono>
#include <map>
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
    explicit Api(Store& store, std::chrono::seconds tokenLifetime = std::chrono::hours(12));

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

    Access Authorize(const ApiRequest& request);
    Access AuthorizePupil(const ApiRequest& request);

    Store& _store;
    std::chrono::seconds _tokenLifetime;
    // A pupil mistakes an animal now and then; a class behind one address, more often.
    Brake _pupilBrake{3};
    Brake _addressBrake{10};
};

}  // namespace quimbor
