/*
 * Runs requests side by side on one curl multi handle. Send sets up a Transfer and files it under
 * its easy handle; Poll moves the transfers on, and for each one that curl reports as done fills
 * in the shared response and drops the transfer. Nothing advances between calls to Poll, which
 * both forms of Settle repeat until what they wait for has ended.
 */
#include "engine/net/http_client.h"

#include <array>
#include <curl/curl.h>
#include <fmt/format.h>
#include <map>

#include "engine/log.h"
#include "support/encoding.h"

namespace quimbor {
namespace {

constexpr size_t kLargestReply = 16 << 20;

// Curl takes a count other than the one it passed as a write error and ends the transfer. A reply
// that would grow past 16 MiB therefore fails, with the part gathered so far as its body.
size_t Collect(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestReply) return 0;
    body.append(bytes, count);
    return count;
}

// Without this the badge says "Modo Offline" and nobody can tell why. Curl's detail may quote the host, which is left
// out.
void ExplainUntrusted(CURLcode result, std::string_view detail) {
    if (result != CURLE_PEER_FAILED_VERIFICATION && result != CURLE_SSL_CACERT_BADFILE &&
        result != CURLE_SSL_ISSUER_ERROR) {
        return;
    }
    // Cuts the detail at the first quoted name; without one, find gives npos and the whole text
    // stays.
    Log::Warning("The server's certificate is not trusted, so the game works offline: {}",
                 detail.substr(0, detail.find(" '")));
}

// The order matters. A 401 keeps its own text whatever curl reports, and a curl error comes before
// the status, since a reply cut off halfway may already have status 200. Otherwise 204 / 100 is 2
// and gives no error, while 404 gives "HTTP 404".
std::string ErrorText(CURLcode result, long status) {
    if (status == 401) return "HTTP 401 Unauthorized";
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return status / 100 == 2 ? "" : fmt::format("HTTP {}", status);
}

// One request in flight.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, std::chrono::milliseconds timeout) : _multi(multi) {
        CURL* easy = Handle();
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, NoProxy().c_str());
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, a time-out waits for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
        // Curl keeps this pointer and the one to the error buffer, so a Transfer must stay where
        // it was built. The map holds it through a unique_ptr for that reason.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, _detail.data());
        if (request.body) {
            _headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
            // The size must be set before the body, because curl copies that many bytes at once;
            // without it, the copy would stop at the first zero byte.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
        }
        curl_multi_add_handle(_multi, easy);
    }
    // Runs before the members are destroyed, so the easy handle leaves the multi handle before it
    // is cleaned up.
    ~Transfer() { curl_multi_remove_handle(_multi, Handle()); }

    CURL* Handle() const { return _easy.get(); }
    PendingResponse Response() const { return _response; }

    void End(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        ExplainUntrusted(result, _detail.data());
        *_response = HttpResponse{status, std::move(_body), ErrorText(result, status)};
    }

private:
    // A school's proxy cannot reach a server on this very machine.
    static std::string NoProxy() {
        const char* configured = std::getenv("no_proxy");
        return fmt::format("localhost,127.0.0.1,{}", configured ? configured : "");
    }

    CURLM* _multi;
    // Curl does not copy the header list. Declared before the easy handle, it is freed after it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::string _body;
    std::array<char, CURL_ERROR_SIZE> _detail{};
    // Shared with the caller, who can read the answer after the transfer is gone.
    std::shared_ptr<std::optional<HttpResponse>> _response = std::make_shared<std::optional<HttpResponse>>();
};

}  // namespace

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncode(name), PercentEncode(value));
    }
    return text;
}

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return {std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded"};
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return {std::move(url), std::move(json), "application/json"};
}

struct HttpClient::State {
    // Declared first and so destroyed last: transfers still running can detach from it.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi{curl_multi_init(), curl_multi_cleanup};
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

PendingResponse HttpClient::Send(const HttpRequest& request) {
    if (!_state) {
        // Curl's global set-up happens once per process, however many clients there are.
        [[maybe_unused]] static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        _state = std::make_unique<State>();
    }
    auto transfer = std::make_unique<Transfer>(_state->multi.get(), request, timeout);
    CURL* handle = transfer->Handle();
    return (_state->transfers[handle] = std::move(transfer))->Response();
}

void HttpClient::Poll() {
    if (!_state || _state->transfers.empty()) return;
    int count = 0;
    curl_multi_perform(_state->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(_state->multi.get(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Extracting takes the transfer off the map but keeps it alive to the end of this pass.
        // The message is valid until the handle is removed, so its result must be read before
        // then.
        const auto ended = _state->transfers.extract(message->easy_handle);
        ended.mapped()->End(message->data.result);
    }
}

void HttpClient::Settle() {
    for (Poll(); _state && !_state->transfers.empty(); Poll()) {
        // Sleeps until a connection has something to do, for at most 100 ms.
        curl_multi_poll(_state->multi.get(), nullptr, 0, 100, nullptr);
    }
}

// The response must come from this client's Send, as polling this client is what fills it.
void HttpClient::Settle(const PendingResponse& response) {
    for (Poll(); !response->has_value(); Poll()) curl_multi_poll(_state->multi.get(), nullptr, 0, 100, nullptr);
}

}  // namespace quimbor
