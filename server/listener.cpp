#include "server/listener.h"

#include <fmt/format.h>
#include <httplib.h>

namespace quimbor {
namespace {

// A whole class at once, with some to spare.
constexpr size_t kThreads = 64;
constexpr size_t kLargestBody = 8 << 20;

std::unique_ptr<httplib::Server> MakeServer(const ListenOptions& options) {
    if (options.certificate.empty()) return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid()) throw std::runtime_error("cannot use the certificate " + options.certificate.string());
    return server;
}

void Send(const ApiReply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

// The library bounds neither a chunked body nor an inflated one, and the game sends neither.
bool HasPlainBody(const httplib::Request& request) {
    return request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
           !request.has_header("Content-Encoding");
}

httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST") {
        Send(ErrorReply(405, "invalid_request", "Every request is a post"), response);
    } else if (!HasPlainBody(request)) {
        Send(ErrorReply(411, "invalid_request", "The body must be plain and of a stated length"), response);
    } else {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    return httplib::Server::HandlerResponse::Handled;
}

void ExplainError(const httplib::Request&, httplib::Response& response) {
    if (response.body.empty()) Send(ErrorReply(response.status, "invalid_request", "Unreadable request"), response);
}

}  // namespace

Listener::Listener(Api& api, const ListenOptions& options) : _server(MakeServer(options)) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _server->set_payload_max_length(kLargestBody);
    // An idle connection would hold on to a thread.
    _server->set_keep_alive_max_count(1);
    _server->set_tcp_nodelay(true);
    _server->set_pre_routing_handler(Screen);
    _server->set_error_handler(ExplainError);
    _server->Post(".{1,512}", [&api](const httplib::Request& request, httplib::Response& response) {
        Send(api.Answer({request.path, {request.params.begin(), request.params.end()}, request.body}), response);
    });
    Bind(options);
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Stopping it any earlier would have no effect.
    while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Listener::~Listener() {
    _server->stop();
    _thread.join();
}

void Listener::Bind(const ListenOptions& options) {
    socket_t listening = INVALID_SOCKET;
    // The library's default would let a second server share the port unnoticed.
    _server->set_socket_options([&listening](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listening = socket;
    });
    if (options.port == 0) {
        _port = _server->bind_to_any_port(options.host);
    } else if (_server->bind_to_port(options.host, options.port)) {
        _port = options.port;
    }
    _server->set_socket_options(nullptr);
    if (_port <= 0) throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
    // The library queues five connections; the sixth pupil would wait a second to try again.
    ::listen(listening, SOMAXCONN);
}

}  // namespace quimbor
