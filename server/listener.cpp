#include "server/listener.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <malloc.h>
#include <map>
#include <mutex>
#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <set>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <thread>

namespace quimbor {
namespace {

using Clock = std::chrono::steady_clock;

// A whole class at once, with some to spare.
constexpr size_t kWorkers = 64;
// The game sends 500 results at a time, about 110 KB.
constexpr size_t kLargestBody = 512 << 10;
constexpr size_t kLongestHead = 16 << 10;
// From the connection to the end of the head, with the handshake, and to the last byte of the body.
constexpr auto kTimeToSendHead = std::chrono::seconds(3);
constexpr auto kTimeToSend = std::chrono::seconds(5);
constexpr timeval kTimeToWrite{.tv_sec = 5, .tv_usec = 0};
// The devices of a school may all reach the server from one address, so this is well above a class.
constexpr int kConnectionsPerAddress = 100;
// What the bodies being read and answered may hold together: many uploads at once, yet a small part of a small
// machine. A body this small, such as a login's, is not counted, since each connection holds a head as large anyway.
constexpr size_t kMostHeld = 32 << 20;
constexpr size_t kUncountedBody = kLongestHead;
// Once bodies of more than this have come and gone, the memory they took is given back to the system.
constexpr size_t kGivenBackAfter = 8 << 20;
// Accepted at a time, so that a flood of connections does not keep the reader from the rest.
constexpr int kAcceptedAtOnce = 64;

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

// The library's reading of a request, fed from memory.
class Answerer : public httplib::Server {
public:
    bool Answer(httplib::Stream& stream) {
        bool closed = false;
        return process_request(stream, true, closed, [](httplib::Request&) {});
    }
};

class Addresses {
public:
    bool Enter(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        int& open = _open[address];
        if (open >= kConnectionsPerAddress) return false;
        ++open;
        return true;
    }

    void Leave(const std::string& address) {
        const std::scoped_lock lock(_mutex);
        if (--_open[address] <= 0) _open.erase(address);
    }

private:
    std::mutex _mutex;
    std::map<std::string, int> _open;
};

class Budget {
public:
    // Only the reader takes.
    bool Take(size_t bytes) {
        if (_held + bytes > kMostHeld) return false;
        _taken += bytes;
        _held += bytes;
        return true;
    }

    void Give(size_t bytes) { _held -= bytes; }

    // Whether so much has come and gone since the last time that the memory should be given back.
    bool ShouldGiveBack() {
        if (_held > 0 || _taken < kGivenBackAfter) return false;
        _taken = 0;
        return true;
    }

private:
    std::atomic<size_t> _held = 0;
    size_t _taken = 0;
};

struct FreeTls {
    void operator()(SSL* tls) const { SSL_free(tls); }
};

struct FreeTlsContext {
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};

struct Connection {
    Connection(int socket, std::string address, int port, Addresses& addresses, Budget& budget)
        : socket(socket), address(std::move(address)), port(port), addresses(addresses), budget(budget) {}
    Connection(const Connection&) = delete;
    ~Connection() {
        if (tls && handshaken) SSL_shutdown(tls.get());
        tls.reset();
        close(socket);
        addresses.Leave(address);
        budget.Give(budgeted);
    }

    // Whether it has run out of time.
    bool IsLate(Clock::time_point now) const { return now > opened + (headSize == 0 ? kTimeToSendHead : kTimeToSend); }

    int socket;
    std::string address;
    int port;
    Addresses& addresses;
    Budget& budget;
    // What its body takes of the budget.
    size_t budgeted = 0;
    Clock::time_point opened = Clock::now();
    std::unique_ptr<SSL, FreeTls> tls;
    bool handshaken = false;
    // Whether the server has answered its greeting, and so signed for it.
    bool greeted = false;
    // While a handshake thread has it, only that thread touches it.
    bool handshaking = false;
    std::string request;
    // Both known once the head is whole.
    size_t headSize = 0;
    size_t wholeSize = 0;
    // A body over the limit, or over what the budget has left, is read and dropped, so that the client is there to
    // hear the refusal.
    size_t dropped = 0;
    bool overBudget = false;
};

// Gives the library the request that was read, and writes its answer straight to the client.
class Replay : public httplib::Stream {
public:
    explicit Replay(Connection& connection) : _connection(connection) {}

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }

    ssize_t read(char* to, size_t size) override {
        const size_t count = std::min(size, _connection.request.size() - _read);
        std::copy_n(_connection.request.data() + _read, count, to);
        _read += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* from, size_t size) override {
        for (size_t written = 0; written < size;) {
            const size_t left = size - written;
            const ssize_t count = _connection.tls
                                      ? SSL_write(_connection.tls.get(), from + written, static_cast<int>(left))
                                      : send(_connection.socket, from + written, left, MSG_NOSIGNAL);
            if (count <= 0) {
                if (!_connection.tls && errno == EINTR) continue;
                return -1;
            }
            written += static_cast<size_t>(count);
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _connection.address;
        port = _connection.port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }

    socket_t socket() const override { return _connection.socket; }

private:
    Connection& _connection;
    size_t _read = 0;
};

std::pair<std::string, int> PeerOf(const sockaddr_storage& peer) {
    char host[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "";
    getnameinfo(reinterpret_cast<const sockaddr*>(&peer), sizeof peer, host, sizeof host, service, sizeof service,
                NI_NUMERICHOST | NI_NUMERICSERV);
    return {host, std::atoi(service)};
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

// The length of the body that a head in lower case declares; 0 for none or a malformed one, which the library refuses.
size_t DeclaredLength(const std::string& head) {
    const std::string_view name = "\r\ncontent-length:";
    const size_t at = head.find(name);
    if (at == std::string::npos) return 0;
    size_t length = 0;
    const char* start = head.data() + at + name.size();
    while (*start == ' ' || *start == '\t') ++start;
    std::from_chars(start, head.data() + head.size(), length);
    return length;
}

int Listen(const ListenOptions& options) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(options.port);
    if (getaddrinfo(options.host.c_str(), port.c_str(), &hints, &found) == 0) {
        const std::unique_ptr<addrinfo, void (*)(addrinfo*)> owned(found, freeaddrinfo);
        for (const addrinfo* each = found; each; each = each->ai_next) {
            const int listening = socket(each->ai_family, each->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (listening < 0) continue;
            const int yes = 1;
            setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            if (bind(listening, each->ai_addr, each->ai_addrlen) == 0 && listen(listening, SOMAXCONN) == 0) {
                return listening;
            }
            close(listening);
        }
    }
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));
}

SSL_CTX* MakeTlsContext(const ListenOptions& options) {
    if (options.certificate.empty()) return nullptr;
    std::unique_ptr<SSL_CTX, FreeTlsContext> context(SSL_CTX_new(TLS_server_method()));
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        ERR_clear_error();
        throw std::runtime_error("cannot use the certificate " + options.certificate.string());
    }
    return context.release();
}

// What the file descriptors allow, leaving room for the database and the workers.
size_t MostConnections() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    if (files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
    }
    return static_cast<size_t>(std::clamp<rlim_t>(files.rlim_cur, 256, 1 << 16)) - 128;
}

// A handshake takes more of the processor than reading a whole request, so that many at once would hold up the reader.
size_t HandshakeThreads() {
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 2, 8);
}

}  // namespace

class Listener::Front {
public:
    Front(Api& api, const ListenOptions& options)
        : _tls(MakeTlsContext(options)), _listening(Listen(options)), _mostConnections(MostConnections()) {
        _answerer.set_payload_max_length(kLargestBody);
        _answerer.set_pre_routing_handler(Screen);
        _answerer.set_error_handler(ExplainError);
        _answerer.Post(".{1,512}", [&api](const httplib::Request& request, httplib::Response& response) {
            Send(api.Answer(
                     {request.path, {request.params.begin(), request.params.end()}, request.body, request.remote_addr}),
                 response);
        });
        Watch(_listening, EPOLLIN);
        Watch(_wake, EPOLLIN);
        Watch(_handshaken, EPOLLIN);
        _reader = std::thread([this] { Read(); });
        for (size_t i = 0; i < kWorkers; ++i) _workers.emplace_back([this] { Work(); });
        if (_tls) {
            for (size_t i = 0; i < HandshakeThreads(); ++i) _handshakers.emplace_back([this] { Handshake(); });
        }
    }

    ~Front() {
        eventfd_write(_wake, 1);
        _reader.join();
        {
            const std::scoped_lock lock(_handshakeMutex);
            _handshakesStopping = true;
        }
        _handshakeWanted.notify_all();
        for (std::thread& handshaker : _handshakers) handshaker.join();
        _reading.clear();
        {
            const std::scoped_lock lock(_queueMutex);
            _stopping = true;
            // A client that does not read its answer would keep a worker writing.
            for (const int socket : _answering) shutdown(socket, SHUT_RDWR);
        }
        _queued.notify_all();
        for (std::thread& worker : _workers) worker.join();
        _queue.clear();
        close(_listening);
        close(_epoll);
        close(_wake);
        close(_handshaken);
    }

    int Port() const {
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        getsockname(_listening, reinterpret_cast<sockaddr*>(&address), &size);
        return PeerOf(address).second;
    }

private:
    enum class Progress { Waiting, Whole, Broken };
    using Reading = std::map<int, std::unique_ptr<Connection>>::iterator;

    void Watch(int socket, uint32_t events, int operation = EPOLL_CTL_ADD) const {
        epoll_event event{.events = events, .data = {.fd = socket}};
        epoll_ctl(_epoll, operation, socket, &event);
    }

    void Read() {
        std::array<epoll_event, 256> events{};
        auto swept = Clock::now();
        for (;;) {
            const int count = epoll_wait(_epoll, events.data(), static_cast<int>(events.size()), 100);
            for (int i = 0; i < count; ++i) {
                const int socket = events.at(i).data.fd;
                if (socket == _wake) return;
                if (socket == _listening) {
                    Accept();
                } else if (socket == _handshaken) {
                    TakeHandshaken();
                } else if (const auto found = _reading.find(socket); found != _reading.end()) {
                    Advance(found);
                }
            }
            if (Clock::now() - swept > std::chrono::milliseconds(100)) {
                swept = Clock::now();
                for (auto each = _reading.begin(); each != _reading.end();) {
                    // A client still sending too long a body hears the refusal; the rest just lose the connection.
                    const auto next = std::next(each);
                    const Connection& connection = *each->second;
                    if (!connection.handshaking && connection.IsLate(swept)) Finish(each, connection.dropped > 0);
                    each = next;
                }
                if (_budget.ShouldGiveBack()) malloc_trim(0);
            }
        }
    }

    void Accept() {
        for (int accepted = 0; accepted < kAcceptedAtOnce; ++accepted) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int socket =
                accept4(_listening, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0) return;
            auto [address, port] = PeerOf(peer);
            if (_reading.size() >= _mostConnections ||
                (!_addresses.Enter(address) && !(DropOldest(address) && _addresses.Enter(address)))) {
                close(socket);
                continue;
            }
            auto connection = std::make_unique<Connection>(socket, std::move(address), port, _addresses, _budget);
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            if (_tls) {
                connection->tls.reset(SSL_new(_tls.get()));
                if (!connection->tls || SSL_set_fd(connection->tls.get(), socket) != 1) continue;
            }
            Watch(socket, EPOLLIN);
            _unfinished[connection->address].push_back(socket);
            _reading.emplace(socket, std::move(connection));
        }
    }

    // A school reaches the server through one address, where one device that holds many connections half sent, or
    // waiting for their handshakes, must not keep the others out: its oldest goes to make room. Over TLS, those whose
    // greeting the server has not answered go first, so that a client who greets faster than the server signs cannot
    // drop the login that the server has answered. False when all the address's connections are being answered or have
    // a handshake under way.
    bool DropOldest(const std::string& address) {
        const auto found = _unfinished.find(address);
        if (found == _unfinished.end()) return false;
        for (const bool onlyUnanswered : {true, false}) {
            for (const int socket : found->second) {
                const auto oldest = _reading.find(socket);
                Connection& connection = *oldest->second;
                if (onlyUnanswered && (connection.greeted || connection.handshaken)) continue;
                if (connection.handshaking && !TakeBackFromHandshake(connection)) continue;
                Finish(oldest, false);
                return true;
            }
        }
        return false;
    }

    // False when a handshake thread has it already, or it goes on with one the server has answered.
    bool TakeBackFromHandshake(Connection& connection) {
        const std::scoped_lock lock(_handshakeMutex);
        const auto waiting = _toHandshake.find(connection.address);
        if (waiting == _toHandshake.end()) return false;
        const auto at = std::ranges::find(waiting->second, &connection);
        if (at == waiting->second.end()) return false;
        waiting->second.erase(at);
        if (waiting->second.empty()) {
            _toHandshake.erase(waiting);
            std::erase(_handshakeTurns, connection.address);
        }
        connection.handshaking = false;
        return true;
    }

    void Advance(Reading found) {
        Connection& connection = *found->second;
        if (connection.tls && !connection.handshaken) {
            HandOver(connection);
            return;
        }
        const Progress progress = Take(connection);
        if (progress != Progress::Waiting) Finish(found, progress == Progress::Whole);
    }

    // Unwatched meanwhile, since even a socket watched for nothing reports that it has been closed.
    void HandOver(Connection& connection) {
        epoll_ctl(_epoll, EPOLL_CTL_DEL, connection.socket, nullptr);
        connection.handshaking = true;
        {
            const std::scoped_lock lock(_handshakeMutex);
            if (connection.greeted) {
                // Ending a handshake costs little, and every client who gets this far has answered the server.
                _toEndHandshake.push_back(&connection);
            } else {
                // The newest first: under a crowd of greetings that go no further, the oldest are the next to be
                // dropped.
                std::deque<Connection*>& waiting = _toHandshake[connection.address];
                if (waiting.empty()) _handshakeTurns.push_back(connection.address);
                waiting.push_front(&connection);
            }
        }
        _handshakeWanted.notify_one();
    }

    void Handshake() {
        for (;;) {
            Connection* connection = nullptr;
            {
                std::unique_lock lock(_handshakeMutex);
                _handshakeWanted.wait(
                    lock, [&] { return _handshakesStopping || !_toEndHandshake.empty() || !_handshakeTurns.empty(); });
                if (_handshakesStopping) return;
                connection = _toEndHandshake.empty() ? NextGreeting() : _toEndHandshake.front();
                if (!_toEndHandshake.empty()) _toEndHandshake.pop_front();
            }
            ERR_clear_error();
            const int done = SSL_accept(connection->tls.get());
            const int error = done == 1 ? SSL_ERROR_NONE : SSL_get_error(connection->tls.get(), done);
            ERR_clear_error();
            {
                const std::scoped_lock lock(_handshakeMutex);
                _fromHandshake.emplace_back(connection->socket, error);
            }
            eventfd_write(_handshaken, 1);
        }
    }

    // Under the handshake lock: the greeting of the address whose turn it is.
    Connection* NextGreeting() {
        const std::string address = std::move(_handshakeTurns.front());
        _handshakeTurns.pop_front();
        const auto waiting = _toHandshake.find(address);
        Connection* const connection = waiting->second.front();
        waiting->second.pop_front();
        if (waiting->second.empty()) {
            _toHandshake.erase(waiting);
        } else {
            _handshakeTurns.push_back(address);
        }
        return connection;
    }

    // The connections that the handshake threads give back.
    void TakeHandshaken() {
        eventfd_t ignored = 0;
        eventfd_read(_handshaken, &ignored);
        std::vector<std::pair<int, int>> returned;
        {
            const std::scoped_lock lock(_handshakeMutex);
            returned.assign(_fromHandshake.begin(), _fromHandshake.end());
            _fromHandshake.clear();
        }
        for (const auto [socket, error] : returned) {
            const auto found = _reading.find(socket);
            Connection& connection = *found->second;
            connection.handshaking = false;
            if (error == SSL_ERROR_NONE) {
                connection.handshaken = true;
                // The request may have come with the handshake's last bytes.
                Watch(socket, EPOLLIN);
                Advance(found);
            } else if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
                connection.greeted = BIO_number_written(SSL_get_wbio(connection.tls.get())) > 0;
                Watch(socket, error == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT);
            } else {
                Finish(found, false);
            }
        }
    }

    // Either a worker answers it, or it is closed.
    void Finish(Reading found, bool answer) {
        epoll_ctl(_epoll, EPOLL_CTL_DEL, found->first, nullptr);
        const auto unfinished = _unfinished.find(found->second->address);
        std::erase(unfinished->second, found->first);
        if (unfinished->second.empty()) _unfinished.erase(unfinished);
        if (answer) {
            {
                const std::scoped_lock lock(_queueMutex);
                _queue.push_back(std::move(found->second));
            }
            _queued.notify_one();
        }
        _reading.erase(found);
    }

    Progress Take(Connection& connection) {
        SSL* const tls = connection.tls.get();
        ERR_clear_error();
        std::array<char, 16384> buffer{};
        for (;;) {
            ssize_t count = 0;
            if (tls) {
                count = SSL_read(tls, buffer.data(), static_cast<int>(buffer.size()));
                if (count <= 0) return Pending(connection, static_cast<int>(count));
            } else {
                count = recv(connection.socket, buffer.data(), buffer.size(), 0);
                if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return Progress::Waiting;
                if (count <= 0) return Progress::Broken;
            }
            if (Append(connection, {buffer.data(), static_cast<size_t>(count)})) return Progress::Whole;
        }
    }

    Progress Pending(Connection& connection, int result) {
        const int error = SSL_get_error(connection.tls.get(), result);
        ERR_clear_error();
        if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return Progress::Broken;
        Watch(connection.socket, error == SSL_ERROR_WANT_READ ? EPOLLIN : EPOLLOUT, EPOLL_CTL_MOD);
        return Progress::Waiting;
    }

    // True once the request is whole.
    bool Append(Connection& connection, std::string_view bytes) {
        std::string& request = connection.request;
        if (connection.dropped > 0) {
            connection.dropped += bytes.size();
            return connection.dropped >= connection.wholeSize;
        }
        request.append(bytes);
        if (connection.headSize == 0) {
            const size_t end = request.find("\r\n\r\n");
            // Too long a head goes as it is, to be refused.
            if (end == std::string::npos) return request.size() > kLongestHead;
            connection.headSize = end + 4;
            // A whole request within the limit is held in one piece of memory, given back when it has been answered.
            const std::string head = AsciiLower(std::string_view(request).substr(0, connection.headSize));
            const size_t length = DeclaredLength(head);
            const bool bodyToCome = request.size() < connection.headSize + length;
            const bool tooLong = length > kLargestBody;
            if (!tooLong && length > kUncountedBody) {
                connection.overBudget = !_budget.Take(length);
                if (!connection.overBudget) connection.budgeted = length;
            }
            const bool refused = tooLong || connection.overBudget;
            if (const size_t expect = head.find("\r\nexpect:"); expect != std::string::npos) {
                // The client waits to hear that the body is wanted. The library would say so once more.
                const size_t lineEnd = head.find("\r\n", expect + 2);
                request.erase(expect, lineEnd - expect);
                connection.headSize -= lineEnd - expect;
                if (refused) return true;
                if (bodyToCome) Tell(connection, "HTTP/1.1 100 Continue\r\n\r\n");
            }
            if (refused) {
                connection.dropped = request.size() - connection.headSize + 1;
                connection.wholeSize = length + 1;
                request.resize(connection.headSize);
                request.shrink_to_fit();
                return connection.dropped >= connection.wholeSize;
            }
            connection.wholeSize = connection.headSize + length;
            request.reserve(connection.wholeSize);
        }
        if (request.size() < connection.wholeSize) return false;
        request.resize(connection.wholeSize);
        return true;
    }

    // Short enough to fit the socket's buffer.
    static void Tell(Connection& connection, std::string_view text) {
        if (connection.tls) {
            SSL_write(connection.tls.get(), text.data(), static_cast<int>(text.size()));
            ERR_clear_error();
        } else {
            send(connection.socket, text.data(), text.size(), MSG_NOSIGNAL);
        }
    }

    // The library would read the body that was dropped.
    static void TellBusy(httplib::Stream& stream) {
        const ApiReply reply = ErrorReply(503, "busy", "The server is taking many uploads; try again in a moment");
        const std::string text = fmt::format(
            "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
            "Connection: close\r\n\r\n{}",
            reply.body.size(), reply.body);
        stream.write(text.data(), text.size());
    }

    void Work() {
        for (;;) {
            std::unique_ptr<Connection> connection;
            {
                std::unique_lock lock(_queueMutex);
                _queued.wait(lock, [&] { return _stopping || !_queue.empty(); });
                if (_stopping) return;
                connection = std::move(_queue.front());
                _queue.pop_front();
                _answering.insert(connection->socket);
            }
            // A client that does not read its answer holds the worker only so long.
            fcntl(connection->socket, F_SETFL, fcntl(connection->socket, F_GETFL) & ~O_NONBLOCK);
            setsockopt(connection->socket, SOL_SOCKET, SO_SNDTIMEO, &kTimeToWrite, sizeof kTimeToWrite);
            Replay replay(*connection);
            if (connection->overBudget) {
                TellBusy(replay);
            } else {
                _answerer.Answer(replay);
            }
            const std::scoped_lock lock(_queueMutex);
            _answering.erase(connection->socket);
        }
    }

    Answerer _answerer;
    std::unique_ptr<SSL_CTX, FreeTlsContext> _tls;
    int _listening;
    int _epoll = epoll_create1(EPOLL_CLOEXEC);
    int _wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int _handshaken = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    size_t _mostConnections;
    Addresses _addresses;
    Budget _budget;
    // Only the reader's: the connections being read, and those of each address in the order they came.
    std::map<int, std::unique_ptr<Connection>> _reading;
    std::map<std::string, std::deque<int>> _unfinished;

    std::mutex _handshakeMutex;
    std::condition_variable _handshakeWanted;
    // Each address takes its turn, so that many handshakes from one hold up no other.
    std::map<std::string, std::deque<Connection*>> _toHandshake;
    std::deque<std::string> _handshakeTurns;
    // Handshakes to end, before any greeting is answered.
    std::deque<Connection*> _toEndHandshake;
    // Each socket with what its handshake came to.
    std::deque<std::pair<int, int>> _fromHandshake;
    std::vector<std::thread> _handshakers;
    bool _handshakesStopping = false;

    std::mutex _queueMutex;
    std::condition_variable _queued;
    std::deque<std::unique_ptr<Connection>> _queue;
    std::set<int> _answering;
    bool _stopping = false;

    std::thread _reader;
    std::vector<std::thread> _workers;
};

Listener::Listener(Api& api, const ListenOptions& options) {
    // A client that leaves early must not end the server.
    std::signal(SIGPIPE, SIG_IGN);
    _front = std::make_unique<Front>(api, options);
}

Listener::~Listener() = default;

int Listener::Port() const {
    return _front->Port();
}

}  // namespace quimbor
