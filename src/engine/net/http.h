#pragma once

#include "engine/net/http_client.h"
#include "engine/routines/routine.h"

namespace quimbor {

// A request on its way. It runs to its end whether or not anybody waits for it.
class HttpCall {
public:
    explicit HttpCall(PendingResponse response) : _response(std::move(response)) {}

    bool await_ready() const { return _response->has_value(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) const {
        waiting.promise().WaitFor(Until([response = _response] { return response->has_value(); }));
    }
    HttpResponse await_resume() const { return _response->value(); }

private:
    PendingResponse _response;
};

// The game's requests: `const HttpResponse reply = co_await Http::Send(request);`.
namespace Http {

HttpCall Send(const HttpRequest& request);
// Calls `onEnd` in a later step, whatever has become of the scene by then.
void Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onEnd);

// Blocks until the answer comes or `most` has passed, in real time: for a last word as the game closes.
HttpResponse SendAndWait(const HttpRequest& request, std::chrono::milliseconds most);

// In real time, for each whole request; 10 seconds at first.
void SetTimeout(std::chrono::milliseconds timeout);

// Blocks until every request has ended; routines see the answers in the next step.
void Settle();
// A simulated clock runs far ahead of any network, so an engine with a simulated calendar settles at every step and a
// request takes one frame. This overrides that.
void SettleAtEveryStep(bool settle);

}  // namespace Http
}  // namespace quimbor
