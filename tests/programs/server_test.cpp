#include <csignal>
#include <thread>

#include "programs/real_school.h"
#include "server/protocol.h"

namespace quimbor {
namespace {

// A connection that has sent half a request, and waits.
int HalfARequest(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const std::string head = "POST /kvt_lenguaje/results HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n[{},{},";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    return connection;
}

// A list of empty records as large as a hostile device would send.
std::string HugeList() {
    std::string list = "[{}";
    list.reserve(7'800'000);
    while (list.size() < 7'800'000) list += ",{}";
    return list + "]";
}

// Posts it whole, and gives what the server answers.
std::string Post(int port, const std::string& path, const std::string& body,
                 std::string_view type = "application/json") {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address{AF_INET, htons(static_cast<uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    std::string answer;
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = fmt::format("POST {} HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                                                path, type, body.size(), body);
        for (size_t sent = 0; sent < request.size();) {
            const ssize_t count = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            if (count <= 0) break;
            sent += static_cast<size_t>(count);
        }
        std::array<char, 4096> buffer{};
        for (ssize_t count = 0; (count = recv(connection, buffer.data(), buffer.size(), 0)) > 0;) {
            answer.append(buffer.data(), static_cast<size_t>(count));
        }
    }
    close(connection);
    return answer;
}

// Where a pupil's device uploads its results.
std::string UploadPath(const RealSchool& school) {
    using namespace protocol;
    const EnrolmentFile enrolment = school.Enrolment();
    const std::string login =
        fmt::format("{}={}&{}={}&{}={}&{}=Anita%20Mu%C3%B1oz&{}=-gato-", kGrant, kPasswordGrant, kClient, kClientName,
                    kClientSecret, enrolment.customerId, kUsername, kPassword);
    const std::string reply = Post(school.Port(), kTokenPath, login, "application/x-www-form-urlencoded");
    const std::string token = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n"))).at(kToken);
    return fmt::format("{}?{}={}&{}=1&{}={}", kResultsPath, kToken, token, kCount, kCustomer, enrolment.customerId);
}

double ResidentMegabytes(pid_t process) {
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process));
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

TEST(Server, HugeListsLeaveItsMemorySmall) {
    RealSchool school;
    const std::string list = HugeList();
    const std::string path = UploadPath(school);
    {
        std::vector<std::jthread> devices;
        for (int i = 0; i < 30; ++i) {
            devices.emplace_back(
                [&] { EXPECT_THAT(Post(school.Port(), path, list), testing::StartsWith("HTTP/1.1 413")); });
        }
    }
    EXPECT_LT(ResidentMegabytes(school.server->Id()), 300);
}

TEST(Server, StopsWithinASecondOfATerminationSignal) {
    RealSchool school;
    std::vector<int> connections;
    for (int i = 0; i < 80; ++i) connections.push_back(HalfARequest(school.Port()));
    const std::string list = HugeList();
    const std::string path = UploadPath(school);
    std::vector<std::jthread> devices;
    for (int i = 0; i < 20; ++i) devices.emplace_back([&] { Post(school.Port(), path, list); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto start = std::chrono::steady_clock::now();
    school.server->Signal(SIGTERM);
    EXPECT_TRUE(Eventually([&] { return !school.server->Running(); }, std::chrono::seconds(5)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(school.server->ExitStatus(), 0) << school.server->Output();
    for (const int connection : connections) close(connection);
}

// As its service runs it: with a settings file, whose every line must mean something, and which the command line
// overrides.
TEST(Server, TakesItsOptionsFromASettingsFile) {
    const TemporaryFolder folder;
    const std::string data = folder.Path() / "server.db";
    const std::string settings = folder.Path() / "quimbor-server.conf";
    const auto serve = [&](const std::string& lines, const std::vector<std::string>& options = {}) {
        WriteFile(settings, lines);
        std::vector<std::string> command{kServer, "--data", data, "--config", settings, "serve"};
        command.insert(command.end(), options.begin(), options.end());
        return std::make_unique<Process>(command);
    };

    const auto fromFile = serve("# The school's network\n[serve]\nhost = 127.0.0.2\nport = 0\n");
    EXPECT_TRUE(fromFile->Says("Listening on http://127.0.0.2:")) << fromFile->Output();
    const auto overridden = serve("[serve]\nhost = 127.0.0.2\nport = 0\n", {"--host", "127.0.0.3"});
    EXPECT_TRUE(overridden->Says("Listening on http://127.0.0.3:")) << overridden->Output();
    for (const char* wrong : {"[serve]\nhots = 0.0.0.0\n", "port = 0\n", "[serve]\nport = 70000\n"}) {
        const auto refused = serve(wrong);
        EXPECT_GT(refused->ExitStatus(), 0) << wrong << refused->Output();
    }
}

}  // namespace
}  // namespace quimbor
