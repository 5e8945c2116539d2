/*
 * Puts the real server under load through raw loopback sockets, and checks its memory, how soon it
 * stops and how it takes its options. The load tests each start a school of their own and press
 * its server from several threads; memory is read from outside, through /proc. Uploads that need a
 * pupil's token go to the path from UploadPath, which logs in once for all the threads. The
 * settings test starts bare server processes on a data file of its own.
 */
#include <csignal>
#include <sys/resource.h>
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
    // The body holds 7 of the 1,000,000 bytes declared, so the request stays unfinished while the
    // connection is open.
    const std::string head = "POST /kvt_lenguaje/results HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n[{},{},";
    send(connection, head.data(), head.size(), MSG_NOSIGNAL);
    return connection;
}

// A list of empty records as large as a hostile device would send.
std::string HugeList() {
    std::string list = "[{}";
    // Each round adds 3 characters to the first 3, so the list ends with 2,600,000 records.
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
    // A connection that fails gives an empty answer, not a failed test.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = fmt::format("POST {} HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}",
                                                path, type, body.size(), body);
        for (size_t sent = 0; sent < request.size();) {
            const ssize_t count = send(connection, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
            // If the server stops taking the body, there may still be an answer to read.
            // MSG_NOSIGNAL makes a closed connection an error here instead of a SIGPIPE that ends
            // the test.
            if (count <= 0) break;
            sent += static_cast<size_t>(count);
        }
        std::array<char, 4096> buffer{};
        // Reads until the server closes the connection, so the answer holds the status line and
        // headers as well as the body.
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
    // The form is percent-encoded: %20 is the space and %C3%B1 the two UTF-8 bytes of ñ.
    const std::string login =
        fmt::format("{}={}&{}={}&{}={}&{}=Anita%20Mu%C3%B1oz&{}=-gato-", kGrant, kPasswordGrant, kClient, kClientName,
                    kClientSecret, enrolment.customerId, kUsername, kPassword);
    const std::string reply = Post(school.Port(), kTokenPath, login, "application/x-www-form-urlencoded");
    // Parsing starts at the blank line after the headers, which JSON skips as white space. A reply
    // without a token throws and so fails the test.
    const std::string token = nlohmann::json::parse(reply.substr(reply.find("\r\n\r\n"))).at(kToken);
    return fmt::format("{}?{}={}&{}=1&{}={}", kResultsPath, kToken, token, kCount, kCustomer, enrolment.customerId);
}

// "VmRSS" for now, "VmHWM" for the most it has held.
double ResidentMegabytes(pid_t process, std::string_view which = "VmRSS") {
    // The 1 skips the colon, and stod stops before the unit: "VmRSS: 51200 kB" gives 50.
    const std::string status = ReadFile(fmt::format("/proc/{}/status", process));
    return std::stod(status.substr(status.find(which) + which.size() + 1)) / 1024;
}

TEST(Server, HugeListsLeaveItsMemorySmall) {
    RealSchool school;
    const std::string list = HugeList();
    const std::string path = UploadPath(school);
    {
        // Leaving this block joins the threads, so memory is read only after all thirty posts, 234
        // MB together, have ended.
        std::vector<std::jthread> devices;
        for (int i = 0; i < 30; ++i) {
            devices.emplace_back(
                [&] { EXPECT_THAT(Post(school.Port(), path, list), testing::StartsWith("HTTP/1.1 413")); });
        }
    }
    EXPECT_LT(ResidentMegabytes(school.server->Id()), 300);
}

// Bodies within the limit add up: a thousand connections from ten addresses that each declare 512 KB, send 500 KB
// and wait.
TEST(Server, HeldBodiesLeaveItsMemorySmall) {
    // This comes before the school starts, because the server inherits the limit, and each
    // connection takes a descriptor at both ends.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    RealSchool school;
    const double before = ResidentMegabytes(school.server->Id());
    // 500 << 10 is 512,000 bytes, 12,288 short of the length declared, so no body is ever
    // complete.
    const std::string request =
        "POST /kvt_lenguaje/results HTTP/1.1\r\nContent-Length: 524288\r\n\r\n" + std::string(500 << 10, ' ');
    // Each thread fills its own hundred places, so they need no lock. A place that is never
    // reached stays -1, which close merely rejects.
    std::vector<int> held(1000, -1);
    {
        std::vector<std::jthread> addresses;
        for (int address = 0; address < 10; ++address) {
            addresses.emplace_back([&, address] {
                const sockaddr_in from{AF_INET, 0, {inet_addr(fmt::format("127.0.0.{}", 11 + address).c_str())}};
                const sockaddr_in to{AF_INET, htons(static_cast<uint16_t>(school.Port())), {htonl(INADDR_LOOPBACK)}};
                for (int i = address * 100; i < address * 100 + 100; ++i) {
                    held[i] = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
                    ASSERT_EQ(bind(held[i], reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
                    ASSERT_EQ(connect(held[i], reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
                    ASSERT_EQ(send(held[i], request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
                }
            });
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The high-water mark also counts a peak that has already passed.
    const double peak = ResidentMegabytes(school.server->Id(), "VmHWM") - before;
    for (const int connection : held) close(connection);
    EXPECT_LT(peak, 80);
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    return;  // The sanitizer's allocator holds what is freed for a while, to catch its use.
#endif
#endif
    double kept = 0;
    // The condition stores each reading in `kept`, so that a failure shows the last one.
    EXPECT_TRUE(Eventually([&] { return (kept = ResidentMegabytes(school.server->Id()) - before) < 20; },
                           std::chrono::seconds(2)))
        << kept << " MB kept";
}

TEST(Server, StopsWithinASecondOfATerminationSignal) {
    RealSchool school;
    std::vector<int> connections;
    for (int i = 0; i < 80; ++i) connections.push_back(HalfARequest(school.Port()));
    const std::string list = HugeList();
    // This login must be answered while the 80 unfinished requests are still held.
    const std::string path = UploadPath(school);
    // Declared after the school, path and list that the threads use, so it is destroyed, and the
    // threads joined, before them. Their answers are not checked, as the signal may cut them off.
    std::vector<std::jthread> devices;
    for (int i = 0; i < 20; ++i) devices.emplace_back([&] { Post(school.Port(), path, list); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const auto start = std::chrono::steady_clock::now();
    school.server->Signal(SIGTERM);
    // Waits longer than the second allowed, so that a slow stop is still seen to its end and its
    // exit status can be told.
    EXPECT_TRUE(Eventually([&] { return !school.server->Running(); }, std::chrono::seconds(5)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // Death by the signal itself would give 128 + 15 = 143, so 0 means that the server ended by
    // its own exit.
    EXPECT_EQ(school.server->ExitStatus(), 0) << school.server->Output();
    for (const int connection : connections) close(connection);
}

// As its service runs it: with a settings file, whose every line must mean something, and which the command line
// overrides.
TEST(Server, TakesItsOptionsFromASettingsFile) {
    const TemporaryFolder folder;
    const std::string data = folder.Path() / "server.db";
    const std::string settings = folder.Path() / "quimbor-server.conf";
    // Every call rewrites the same settings file, so a server must have read it before the next
    // call; waiting for its words or its end sees to that.
    const auto serve = [&](const std::string& lines, const std::vector<std::string>& options = {}) {
        WriteFile(settings, lines);
        std::vector<std::string> command{kServer, "--data", data, "--config", settings, "serve"};
        command.insert(command.end(), options.begin(), options.end());
        return std::make_unique<Process>(command);
    };

    // Port 0 lets the system choose, so the expected text stops at the colon before the number.
    const auto fromFile = serve("# The school's network\n[serve]\nhost = 127.0.0.2\nport = 0\n");
    EXPECT_TRUE(fromFile->Says("Listening on http://127.0.0.2:")) << fromFile->Output();
    const auto overridden = serve("[serve]\nhost = 127.0.0.2\nport = 0\n", {"--host", "127.0.0.3"});
    EXPECT_TRUE(overridden->Says("Listening on http://127.0.0.3:")) << overridden->Output();
    // In turn: a misspelt name, a setting outside any section, and a port above 65535.
    for (const char* wrong : {"[serve]\nhots = 0.0.0.0\n", "port = 0\n", "[serve]\nport = 70000\n"}) {
        const auto refused = serve(wrong);
        // ExitStatus gives -1 for a server that goes on running, so this fails for one that
        // accepts the settings as well as for one that ends with 0.
        EXPECT_GT(refused->ExitStatus(), 0) << wrong << refused->Output();
    }
}

}  // namespace
}  // namespace quimbor
