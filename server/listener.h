#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/api.h"

namespace httplib {
class Server;
}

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
class Listener {
public:
    Listener(Api& api, const ListenOptions& options);
    ~Listener();

    int Port() const { return _port; }

private:
    void Bind(const ListenOptions& options);

    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace quimbor
