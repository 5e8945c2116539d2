#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/api.h"

namespace quimbor {

struct ListenOptions {
    std::string host = "127.0.0.1";
    // 0 takes any free port.
    int port = 8642;
    // With both, the server speaks TLS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

// Serves an Api over HTTP, on threads of its own, for as long as it lives. Throws when it cannot listen.
//
// One thread reads every request whole before a worker answers it, so that clients that send slowly or not at all hold
// no worker: each has a few seconds for its request, and one address only so many connections at once.
class Listener {
public:
    Listener(Api& api, const ListenOptions& options);
    ~Listener();

    int Port() const;

private:
    class Front;
    std::unique_ptr<Front> _front;
};

}  // namespace quimbor
