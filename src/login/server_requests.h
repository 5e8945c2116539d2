#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/http_client.h"
#include "login/session.h"

// What the game sends to the results server, built from the settings, and what it reads in the answers.
namespace quimbor {

struct TheToken {
    // None unless the request succeeded and its answer holds an access token.
    static std::optional<TheToken> From(const HttpResponse& reply);

    std::string access_token;
    std::string expires_in;
    std::string token_type;
    std::string scope;
};

struct ErrorToken {
    static ErrorToken From(const HttpResponse& reply);
    // The token that was used is no good any more.
    bool IsInvalid() const;
    std::string ToString() const { return error + " - " + error_description; }

    std::string error;
    std::string error_description;
};

HttpRequest VersionRequest(const std::string& productCode);
HttpRequest LoginRequest(const std::string& cliente, const std::string& username, const std::string& password);
HttpRequest ClientTokenRequest(const std::string& cliente);
HttpRequest ClientPupilListRequest(const TheToken& token, const std::string& cliente);
HttpRequest PupilListRequest(const TheToken& token, const std::string& cliente);
HttpRequest GameSaveRequest(const TheToken& token, const std::string& cliente, const std::string& pupil);
HttpRequest UploadRequest(const TheToken& token, const std::string& cliente, size_t count, std::string resultsJson);

// The server answered, and said no to the name and password.
bool IsRefusal(const HttpResponse& reply);
// The school has no pupils this year.
bool IsNoPupilsReply(std::string body);
std::optional<std::vector<ResultadoEjercicioActividadGameSave>> ParseGameSave(const std::string& body);
// The upload's reply.
struct ResponseEjerciciosUpload {
    // How many of the uploaded results the server took, as text.
    std::optional<std::string> num_total;
};
// The number of uploaded results that the server took.
std::optional<int> ParseUploadReply(const std::string& body);
// Those that it took but will not store, such as a result that it cannot read: the index of each, and why.
std::vector<std::pair<size_t, std::string>> ParseRefusedResults(const std::string& body);

}  // namespace quimbor
