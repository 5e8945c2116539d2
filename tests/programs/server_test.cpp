#include <csignal>

#include "programs/real_school.h"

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

TEST(Server, StopsWithinASecondOfATerminationSignal) {
    RealSchool school;
    std::vector<int> connections;
    for (int i = 0; i < 80; ++i) connections.push_back(HalfARequest(school.Port()));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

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
