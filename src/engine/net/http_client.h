#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quimbor {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// "name=value&name=value", percent-encoded.
std::string EncodeForm(const FormFields& fields);

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, const FormFields& fields);
    static HttpRequest PostJson(std::string url, std::string json);

    std::string url;
    // None makes it a GET.
    std::optional<std::string> body;
    std::string contentType;
};

struct HttpResponse {
    bool Failed() const { return !error.empty(); }

    // 0 when no answer came.
    long status = 0;
    // Readable after a failure too.
    std::string body;
    // Empty on success. It never holds the address, and says "Unauthorized" for status 401.
    std::string error;
};

// Empty until the request has ended.
using PendingResponse = std::shared_ptr<const std::optional<HttpResponse>>;

// Runs http and https requests side by side without blocking. Certificates are verified, and redirects not followed.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();

    PendingResponse Send(const HttpRequest& request);
    // Advances the requests as far as they go without waiting.
    void Poll();
    // Blocks until every request has ended.
    void Settle();
    // Blocks until that one has.
    void Settle(const PendingResponse& response);

    // In real time, for each whole request.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace quimbor
