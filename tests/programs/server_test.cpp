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

}  // namespace
}  // namespace quimbor
