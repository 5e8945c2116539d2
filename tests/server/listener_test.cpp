#include "server/listener.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <poll.h>

#include "server/protocol.h"
#include "server/school_data.h"

namespace quimbor {
namespace {

using testing::HasSubstr;

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

httplib::Params Login(const EnrolmentFile& school, const std::string& name, const std::string& password) {
    return {{protocol::kGrant, protocol::kPasswordGrant},
            {protocol::kClient, protocol::kClientName},
            {protocol::kClientSecret, school.customerId},
            {protocol::kUsername, name},
            {protocol::kPassword, password}};
}

// A connection from one of the loopback's many addresses, as from another machine.
class RawClient {
public:
    RawClient(int port, const char* from) {
        sockaddr_in source{AF_INET, 0, {inet_addr(from)}};
        sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {inet_addr("127.0.0.1")}};
        connected = bind(_socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                    connect(_socket, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
    }
    ~RawClient() { close(_socket); }

    void Send(std::string_view text) const { send(_socket, text.data(), text.size(), MSG_NOSIGNAL); }

    // Whether the server has closed the connection within the time.
    bool IsClosedWithin(std::chrono::milliseconds time) const {
        pollfd watched{.fd = _socket, .events = POLLIN, .revents = 0};
        const auto end = std::chrono::steady_clock::now() + time;
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (poll(&watched, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return false;
            std::array<char, 4096> buffer{};
            const ssize_t count = recv(_socket, buffer.data(), buffer.size(), 0);
            if (count <= 0) return true;
            answer.append(buffer.data(), static_cast<size_t>(count));
        }
    }

    bool connected = false;
    mutable std::string answer;

private:
    int _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

using Held = std::vector<std::unique_ptr<RawClient>>;

// Adds connections from the address that have each sent the text, and wait.
void Hold(Held& held, int port, const std::string& from, int count, std::string_view text) {
    for (int i = 0; i < count; ++i) {
        held.push_back(std::make_unique<RawClient>(port, from.c_str()));
        held.back()->Send(text);
    }
}

httplib::Result TlsLogin(int port, const ListenOptions& options, const EnrolmentFile& school) {
    httplib::SSLClient client("127.0.0.1", port);
    client.set_ca_cert_path(options.certificate.string());
    return client.Post(protocol::kTokenPath, Login(school, "Ana", "-pato-"));
}

TEST(Listener, AnswersWhatItCannotTakeWithAnErrorRecord) {
    std::signal(SIGPIPE, SIG_IGN);
    SchoolData data;
    const Listener listener(data.api, {.port = 0});
    httplib::Client client("127.0.0.1", listener.Port());
    const auto expect = [](const httplib::Result& reply, int status) {
        ASSERT_TRUE(reply) << status;
        EXPECT_EQ(reply->status, status);
        EXPECT_THAT(reply->body, HasSubstr("error_description"));
    };
    expect(client.Get(protocol::kPupilsPath), 405);
    expect(client.Post("/" + std::string(5000, 'a'), "{}", "application/json"), 404);
    expect(client.Post(protocol::kResultsPath, std::string(9 << 20, ' '), "application/json"), 413);
    expect(client.Post(protocol::kResultsPath, {{"Content-Encoding", "gzip"}}, "", "application/json"), 411);
    EXPECT_THROW(Listener(data.api, {.port = listener.Port()}), std::runtime_error);
}

// The declared gigabyte is read and dropped for as long as the client may take, and no worker waits for it.
TEST(Listener, SlowClientsHoldNoWorkerAndOnlyAFewSeconds) {
    SchoolData data;
    const EnrolmentFile school = data.AddSchoolWith("Andes", "Ana,1B,pato");
    const Listener listener(data.api, {.port = 0});
    Held slow;
    Hold(slow, listener.Port(), "127.0.0.2", 100, "");
    Hold(slow, listener.Port(), "127.0.0.2", 100, "POST /kvt_lenguaje/token HTTP/1.1\r\n");
    RawClient huge(listener.Port(), "127.0.0.3");
    huge.Send("POST /kvt_lenguaje/results HTTP/1.1\r\nContent-Length: 1000000000\r\n\r\n" + std::string(1000, ' '));
    // One address has only so many connections at once; the rest are closed at once.
    std::vector<bool> closed(slow.size());
    for (int wait = 0; wait < 300 && std::ranges::count(closed, true) < 100; ++wait) {
        for (size_t i = 0; i < slow.size(); ++i) {
            if (!closed[i]) closed[i] = !slow[i]->connected || slow[i]->IsClosedWithin(std::chrono::milliseconds(0));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(std::ranges::count(closed, true), 100);

    httplib::Client client("127.0.0.1", listener.Port());
    std::optional<httplib::Result> reply;
    EXPECT_LT(Milliseconds([&] { reply.emplace(client.Post(protocol::kTokenPath, Login(school, "Ana", "-pato-"))); }),
              1000);
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ((*reply)->status, 200);

    EXPECT_TRUE(huge.IsClosedWithin(std::chrono::seconds(8)));
    EXPECT_THAT(huge.answer, HasSubstr("413"));
    EXPECT_TRUE(
        std::ranges::all_of(slow, [](const auto& each) { return each->IsClosedWithin(std::chrono::seconds(3)); }));
}

// A school reaches the server through one address, where one device may hold many connections half sent.
TEST(Listener, ACrowdedAddressLetsEachNewLoginIn) {
    SchoolData data;
    const EnrolmentFile school = data.AddSchoolWith("Andes", "Ana,1B,pato");
    const Listener listener(data.api, {.port = 0});
    // The library builds a table on its first request, under a lock that ThreadSanitizer cannot see in it.
    ASSERT_TRUE(httplib::Client("127.0.0.1", listener.Port()).Post(protocol::kVersionPath, httplib::Params{}));
    Held held;
    Hold(held, listener.Port(), "127.0.0.1", 100, "POST /kvt_lenguaje/token HTTP/1.1\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Five devices of the class log in nine times each, side by side, as pupils take turns at them.
    constexpr size_t kDevices = 5;
    std::array<std::pair<int, double>, 45> logins{};
    std::vector<std::jthread> devices;
    for (size_t device = 0; device < kDevices; ++device) {
        devices.emplace_back([&, device] {
            for (size_t turn = device; turn < logins.size(); turn += kDevices) {
                httplib::Client client("127.0.0.1", listener.Port());
                logins.at(turn).second = Milliseconds([&] {
                    const auto reply = client.Post(protocol::kTokenPath, Login(school, "Ana", "-pato-"));
                    logins.at(turn).first = reply ? reply->status : 0;
                });
            }
        });
    }
    devices.clear();
    for (const auto& [status, milliseconds] : logins) {
        EXPECT_EQ(status, 200);
        EXPECT_LT(milliseconds, 1000);
    }
    // A head not whole within a few seconds ends.
    EXPECT_TRUE(
        std::ranges::all_of(held, [](const auto& each) { return each->IsClosedWithin(std::chrono::seconds(4)); }));
}

TEST(Listener, AnswersALongListAtOnce) {
    SchoolData data;
    const EnrolmentFile school = data.AddSchoolWith("Andes", "Ana,1B,pato");
    const Listener listener(data.api, {.port = 0});
    httplib::Client client("127.0.0.1", listener.Port());
    const auto login = client.Post(protocol::kTokenPath, Login(school, "Ana", "-pato-"));
    ASSERT_TRUE(login);
    const std::string token = nlohmann::json::parse(login->body).at(protocol::kToken);
    const std::string path = fmt::format("{}?{}={}&{}=1&{}={}", protocol::kResultsPath, protocol::kToken, token,
                                         protocol::kCount, protocol::kCustomer, school.customerId);
    std::string list = "[{}";
    while (list.size() < (1 << 20)) list += ",{}";
    std::optional<httplib::Result> reply;
    // Before, such a list took minutes.
    EXPECT_LT(Milliseconds([&] { reply.emplace(client.Post(path, list + "]", "application/json")); }), 3000);
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ((*reply)->status, 413);
}

TEST(Listener, SpeaksTlsWithACertificate) {
    SchoolData data;
    EXPECT_THROW(Listener(data.api, {.port = 0, .certificate = data.folder.Path() / "none.pem", .privateKey = "none"}),
                 std::runtime_error);
    const ListenOptions options = SelfSigned(data.folder.Path());
    const Listener listener(data.api, options);
    httplib::SSLClient client("127.0.0.1", listener.Port());
    client.set_ca_cert_path(options.certificate.string());
    const auto reply = client.Post(protocol::kVersionPath, httplib::Params{{protocol::kProduct, "KVT"}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "{}");
}

// Handshakes are the costly part of a request in TLS; those of one client must not hold up the reading of everybody's.
TEST(Listener, HandshakesHoldUpNoLogin) {
    SchoolData data;
    const EnrolmentFile school = data.AddSchoolWith("Andes", "Ana,1B,pato");
    // A large key makes each signature take milliseconds.
    const ListenOptions options = SelfSigned(data.folder.Path(), "rsa:4096");
    const Listener listener(data.api, options);
    const std::string greeting = Greeting();
    ASSERT_FALSE(greeting.empty());
    Held costly;
    for (int address = 2; address < 6; ++address) {
        Hold(costly, listener.Port(), fmt::format("127.0.0.{}", address), 100, greeting);
    }
    for (int login = 0; login < 5; ++login) {
        std::optional<httplib::Result> reply;
        EXPECT_LT(Milliseconds([&] { reply.emplace(TlsLogin(listener.Port(), options, school)); }), 1000);
        ASSERT_TRUE(reply && *reply);
        EXPECT_EQ((*reply)->status, 200);
    }
}

// A client that greets on many connections and goes no further must not put the address's logins behind them all.
TEST(Listener, ALoginGetsInAheadOfAnAddressFullOfGreetings) {
    SchoolData data;
    const EnrolmentFile school = data.AddSchoolWith("Andes", "Ana,1B,pato");
    const ListenOptions options = SelfSigned(data.folder.Path(), "rsa:4096");
    const Listener listener(data.api, options);
    // The login's address is full, and three more crowd the handshakes, so that a login held back behind its
    // address's greetings would wait for nearly all of them however fast it came.
    Held greeters;
    for (const char* from : {"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}) {
        Hold(greeters, listener.Port(), from, 100, Greeting());
    }
    std::optional<httplib::Result> reply;
    EXPECT_LT(Milliseconds([&] { reply.emplace(TlsLogin(listener.Port(), options, school)); }), 1000);
    ASSERT_TRUE(reply && *reply);
    EXPECT_EQ((*reply)->status, 200);
    // Each greeting costs the server a signature; those it has answered have heard from it.
    const auto answered = std::ranges::count_if(greeters, [](const auto& each) {
        each->IsClosedWithin(std::chrono::milliseconds(0));
        return !each->answer.empty();
    });
    EXPECT_LT(answered, 300) << "of the 400 greetings were answered before the login";
}

}  // namespace
}  // namespace quimbor
