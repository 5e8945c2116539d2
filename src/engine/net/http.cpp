/*
 * Ties the HTTP client to the engine's steps through one service. Each input phase advances the
 * requests and then runs the callbacks of those that have ended, while the functions of Http reach
 * the same client from outside.
 */
#include "engine/net/http.h"

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace quimbor {
namespace {

struct Network : Service {
    struct Listener {
        PendingResponse response;
        std::function<void(const HttpResponse&)> onEnd;
    };

    void OnPhase(Phase phase) override {
        if (phase != Phase::Input) return;
        settleAtEveryStep ? client.Settle() : client.Poll();
        // The list is emptied before the loop, so a callback may send another request: its
        // listener joins the new list and is looked at in the next step. Unfinished ones are put
        // back.
        for (Listener& listener : std::exchange(listeners, {})) {
            if (listener.response->has_value()) {
                Guarded(nullptr, [&] { listener.onEnd(listener.response->value()); });
            } else {
                listeners.push_back(std::move(listener));
            }
        }
    }

    HttpClient client;
    std::vector<Listener> listeners;
    bool settleAtEveryStep = Engine::Current().Options().calendarStart.has_value();
};

}  // namespace

HttpCall Http::Send(const HttpRequest& request) {
    return HttpCall(TheService<Network>().client.Send(request));
}

void Http::Send(const HttpRequest& request, std::function<void(const HttpResponse&)> onEnd) {
    Network& network = TheService<Network>();
    network.listeners.push_back({network.client.Send(request), std::move(onEnd)});
}

HttpResponse Http::SendAndWait(const HttpRequest& request, std::chrono::milliseconds most) {
    HttpClient& client = TheService<Network>().client;
    // The client reads its timeout when a request is sent, so swapping it around Send changes this
    // request alone. Waiting also advances the others, but their callbacks still run in the input
    // phase.
    const auto usual = std::exchange(client.timeout, most);
    const PendingResponse response = client.Send(request);
    client.timeout = usual;
    client.Settle(response);
    return response->value();
}

void Http::SetTimeout(std::chrono::milliseconds timeout) {
    TheService<Network>().client.timeout = timeout;
}

void Http::Settle() {
    TheService<Network>().client.Settle();
}

void Http::SettleAtEveryStep(bool settle) {
    TheService<Network>().settleAtEveryStep = settle;
}

}  // namespace quimbor
