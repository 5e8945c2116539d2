// A whole class against the real server on loopback, with a million results already stored.

#include <arpa/inet.h>
#include <deque>
#include <httplib.h>
#include <latch>
#include <spdlog/spdlog.h>

#include "figures.h"
#include "server/bodies.h"
#include "server/listener.h"
#include "server/protocol.h"
#include "server/refusal.h"
#include "server/school_data.h"
#include "server/setup.h"
#include "support/enrolment_file.h"
#include "support/files.h"

namespace quimbor {
namespace {

constexpr int kClassSize = 45;
constexpr int kUploadsEach = 100;
constexpr auto kSchool = "Escuela";

std::string PupilName(int number) {
    return fmt::format("Alumna {}", number);
}

std::string FillSchool(Store& store, const std::filesystem::path& folder) {
    AddSchool(store, kSchool, "http://127.0.0.1", folder / "school.json");
    std::string csv;
    for (int pupil = 0; pupil < kClassSize; ++pupil) csv += PupilName(pupil) + ",1° A,gato\n";
    ImportPupils(store, kSchool, csv);

    Database(folder / "server.db").RunScript(R"(
        WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 999999)
        INSERT INTO results SELECT 1, 'alumna ' || (i % 1000), 'MW01R01A0' || (i / 1000 % 5),
                                   datetime(1.7e9 + i, 'unixepoch'), datetime(1.7e9 + i + 90, 'unixepoch'), i % 17, 'old'
        FROM n)");
    return EnrolmentFile::Read(folder / "school.json").customerId;
}

httplib::Params LoginForm(const std::string& customer, const std::string& name, const std::string& animal) {
    using namespace protocol;
    return {{kGrant, kPasswordGrant},
            {kClient, kClientName},
            {kClientSecret, customer},
            {kUsername, name},
            {kPassword, animal}};
}

nlohmann::json Answer(const httplib::Result& reply) {
    if (!reply || reply->status != 200) throw std::runtime_error("the server refused a request");
    return nlohmann::json::parse(reply->body);
}

// Runs `work` for every pupil at once, each on a connection of her own. Gives the time until the last has finished.
double WholeClass(int port, const auto& work) {
    std::latch ready(kClassSize + 1);
    std::vector<std::jthread> pupils;
    for (int pupil = 0; pupil < kClassSize; ++pupil) {
        pupils.emplace_back([&, pupil] {
            httplib::Client client("127.0.0.1", port);
            ready.arrive_and_wait();
            work(client, pupil);
        });
    }
    return Milliseconds([&] {
        ready.arrive_and_wait();
        pupils.clear();
    });
}

// A connection to the server from one of the loopback's addresses, as from another machine, that has sent the text.
int Connect(int port, const std::string& from, std::string_view text) {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in source{AF_INET, 0, {inet_addr(from.c_str())}};
    const sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {inet_addr("127.0.0.1")}};
    if (connection < 0 || bind(connection, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        throw std::runtime_error("cannot connect to the server");
    }
    for (size_t sent = 0; sent < text.size();) {
        const ssize_t count = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) break;
        sent += static_cast<size_t>(count);
    }
    return connection;
}

// Each address holds as many connections as the server lets it, each with half a request.
int HoldSlowConnections(int port, int firstAddress, int addresses) {
    static std::vector<int> held;
    const size_t before = held.size();
    for (int address = firstAddress; address < firstAddress + addresses; ++address) {
        for (int i = 0; i < 100; ++i) {
            held.push_back(Connect(port, fmt::format("127.0.0.{}", address), "POST /kvt_lenguaje/token HTTP/1.1\r\n"));
        }
    }
    return static_cast<int>(held.size() - before);
}

double ResidentMegabytes() {
    const std::string status = ReadFile("/proc/self/status");
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

// Thirty devices each post a list of empty records as large as the server once read, 7.8 MB. They write straight from
// the one list, so that the memory of this process is the server's.
void PostHugeLists(int port, const std::string& path) {
    std::string list = "[{}";
    while (list.size() < 7'800'000) list += ",{}";
    list += "]";
    const std::string head = fmt::format(
        "POST {} HTTP/1.1\r\nContent-Type: application/json\r\nContent-Length: {}\r\n\r\n", path, list.size());
    std::vector<std::jthread> devices;
    for (int device = 0; device < 30; ++device) {
        devices.emplace_back([&] {
            const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in server{AF_INET, htons(static_cast<uint16_t>(port)), {inet_addr("127.0.0.1")}};
            if (connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) {
                for (const std::string_view part : {std::string_view(head), std::string_view(list)}) {
                    for (size_t sent = 0; sent < part.size();) {
                        const ssize_t count = send(connection, part.data() + sent, part.size() - sent, MSG_NOSIGNAL);
                        if (count <= 0) break;
                        sent += static_cast<size_t>(count);
                    }
                }
                std::array<char, 4096> answer{};
                while (recv(connection, answer.data(), answer.size(), 0) > 0) {
                }
            }
            close(connection);
        });
    }
}

// Wrong animals for every pupil but one from one address for ten seconds, each after a right login of that one: those
// the server checks, a second.
double GuessesPerSecond(Api& api, const std::string& customer) {
    using namespace protocol;
    constexpr auto kTime = std::chrono::seconds(10);
    const auto end = std::chrono::steady_clock::now() + kTime;
    int checked = 0;
    for (int guess = 0; std::chrono::steady_clock::now() < end; ++guess) {
        const httplib::Params right = LoginForm(customer, PupilName(kClassSize - 1), "-gato-");
        api.Answer({kTokenPath, {right.begin(), right.end()}, "", "10.0.0.1"});
        const httplib::Params form = LoginForm(customer, PupilName(guess % (kClassSize - 1)), "-perro-");
        const ApiReply reply = api.Answer({kTokenPath, {form.begin(), form.end()}, "", "10.0.0.1"});
        checked += reply.status == 401;
        if (reply.status == 429) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return checked / static_cast<double>(kTime.count());
}

// For 15 s, five devices log the class in, nine pupils each a second, from the address where four threads post logins
// for unknown names every 50 ms: the share of the logins let in.
double ClassBesideAGuesser(int port, const std::string& customer) {
    using namespace protocol;
    constexpr auto kTime = std::chrono::seconds(15);
    const auto end = std::chrono::steady_clock::now() + kTime;
    std::atomic<int> tried = 0;
    std::atomic<int> in = 0;
    {
        std::vector<std::jthread> threads;
        for (int guesser = 0; guesser < 4; ++guesser) {
            threads.emplace_back([&, guesser] {
                httplib::Client client("127.0.0.1", port);
                for (int guess = 0; std::chrono::steady_clock::now() < end; ++guess) {
                    client.Post(kTokenPath, LoginForm(customer, fmt::format("Nadie {} {}", guesser, guess), "-gato-"));
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            });
        }
        for (int device = 0; device < 5; ++device) {
            threads.emplace_back([&, device] {
                httplib::Client client("127.0.0.1", port);
                for (auto second = std::chrono::steady_clock::now(); second < end; second += std::chrono::seconds(1)) {
                    for (int pupil = device; pupil < kClassSize; pupil += 5) {
                        const auto reply = client.Post(kTokenPath, LoginForm(customer, PupilName(pupil), "-gato-"));
                        ++tried;
                        in += reply && reply->status == 200;
                    }
                    std::this_thread::sleep_until(second + std::chrono::seconds(1));
                }
            });
        }
    }
    return tried > 0 ? in / static_cast<double>(tried) : 0;
}

// Over TLS, with a 2048-bit RSA key, a client at the school's address greets the server on new connections as fast as
// it can, holding 100, while ten pupils log in one after another from there: how many got in, and the greetings a
// second.
std::pair<int, double> TlsCrowdedAddress(Api& api, const std::string& customer, const std::filesystem::path& folder) {
    const ListenOptions options = SelfSigned(folder, "rsa:2048");
    const Listener listener(api, options);
    const std::string greeting = Greeting();
    std::atomic<bool> done = false;
    std::atomic<int> greetings = 0;
    int in = 0;
    const double took = Milliseconds([&] {
        const std::jthread greeter([&] {
            std::deque<int> held;
            for (; !done; ++greetings) {
                held.push_back(Connect(listener.Port(), "127.0.0.1", greeting));
                if (held.size() > 100) {
                    close(held.front());
                    held.pop_front();
                }
            }
            for (const int connection : held) close(connection);
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        for (int pupil = 0; pupil < 10; ++pupil) {
            httplib::SSLClient client("127.0.0.1", listener.Port());
            client.set_ca_cert_path(options.certificate.string());
            const auto reply = client.Post(protocol::kTokenPath, LoginForm(customer, PupilName(pupil), "-gato-"));
            in += reply && reply->status == 200;
        }
        done = true;
    });
    return {in, greetings * 1000 / took};
}

// 1,000 connections, 100 from each of ten addresses, that declare 512 KB, send 500 KB and wait: the memory of the bench
// while they wait, and once they have gone.
std::pair<double, double> HeldBodiesMegabytes(int port) {
    const std::string request =
        "POST /kvt_lenguaje/results HTTP/1.1\r\nContent-Length: 524288\r\n\r\n" + std::string(500 << 10, ' ');
    std::vector<int> held(1000);
    {
        std::vector<std::jthread> addresses;
        for (int address = 0; address < 10; ++address) {
            addresses.emplace_back([&, address] {
                for (int i = address * 100; i < address * 100 + 100; ++i) {
                    held[i] = Connect(port, fmt::format("127.0.0.{}", 30 + address), request);
                }
            });
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double holding = ResidentMegabytes();
    for (const int connection : held) close(connection);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    return {holding, ResidentMegabytes()};
}

// The time to read a list of `size` bytes, such as a hostile client would send.
double ParseMilliseconds(size_t size) {
    std::string list = "[{}";
    while (list.size() < size) list += ",{}";
    list += "]";
    return Milliseconds([&] {
        try {
            ParseResults(list);
        } catch (const Refusal&) {
        }
    });
}

void Measure() {
    const double perMbSmall = ParseMilliseconds(128 << 10) * 8;
    const double mb = ParseMilliseconds(1 << 20);
    const double perMbLarge = ParseMilliseconds(8 << 20) / 8;
    PrintFigure("parse_1mb_ms", mb);
    // 1 when the time grows as the size does.
    fmt::print("\"parse_growth\": {:.2f}\n", perMbLarge / perMbSmall);

    using namespace protocol;
    const TemporaryFolder folder;
    Store store(folder.Path() / "server.db");
    const std::string customer = FillSchool(store, folder.Path());
    Api api(store);
    const Listener listener(api, {.port = 0});

    std::vector<std::string> tokens(kClassSize);
    PrintFigure("class_login_ms", WholeClass(listener.Port(), [&](httplib::Client& client, int pupil) {
                    const auto reply = client.Post(kTokenPath, LoginForm(customer, PupilName(pupil), "-gato-"));
                    tokens.at(pupil) = Answer(reply).at("access_token");
                }));

    const int year = static_cast<int>(LatestYear()) - 1;
    const double uploading = WholeClass(listener.Port(), [&](httplib::Client& client, int pupil) {
        const std::string path =
            fmt::format("{}?{}={}&{}=1&{}={}", kResultsPath, kToken, tokens.at(pupil), kCount, kCustomer, customer);
        for (int upload = 0; upload < kUploadsEach; ++upload) {
            const nlohmann::json result{
                {"tiempoinicial", fmt::format("{}-03-02 09:00:00", year)},
                {"tiempofinal", fmt::format("{}-03-02 10:{:02}:{:02}", year, upload / 60, upload % 60)},
                {"puntaje", "16"},
                {"directorio", "MW01R01A01"},
                {"nombreusuario", PupilName(pupil)},
                {"extra", "bench"}};
            Answer(client.Post(path, nlohmann::json::array({result}).dump(), "application/json"));
        }
    });
    PrintFigure("uploads_per_s", kClassSize * kUploadsEach * 1000 / uploading);

    const auto login = [&](const std::string& name, const std::string& animal) {
        return Answer(
            httplib::Client("127.0.0.1", listener.Port()).Post(kTokenPath, LoginForm(customer, name, animal)));
    };
    PrintFigure("slow_connections_held", HoldSlowConnections(listener.Port(), 2, 20));
    PrintFigure("login_among_slow_ms", Milliseconds([&] { login(PupilName(0), "-gato-"); }));

    // The whole class logs in from the address of a device that holds all the connections one address may.
    HoldSlowConnections(listener.Port(), 1, 1);
    std::atomic<int> crowdedLogins = 0;
    PrintFigure("crowded_address_class_login_ms", WholeClass(listener.Port(), [&](httplib::Client& client, int pupil) {
                    bool in = false;
                    const double took = Milliseconds([&] {
                        const auto reply = client.Post(kTokenPath, LoginForm(customer, PupilName(pupil), "-gato-"));
                        in = reply && reply->status == 200;
                    });
                    crowdedLogins += in && took < 1000;
                }));
    PrintFigure("crowded_address_logins_within_1s", crowdedLogins);

    PostHugeLists(listener.Port(),
                  fmt::format("{}?{}={}&{}=1&{}={}", kResultsPath, kToken, tokens.at(0), kCount, kCustomer, customer));
    PrintFigure("server_rss_after_abuse_mb", ResidentMegabytes());
    // Refusals are logged, thousands of them from here on.
    spdlog::set_level(spdlog::level::warn);
    const auto [holding, afterHolding] = HeldBodiesMegabytes(listener.Port());
    PrintFigure("server_rss_holding_bodies_mb", holding);
    PrintFigure("server_rss_after_held_bodies_mb", afterHolding);
    PrintFigure("class_logins_beside_a_guesser_percent", 100 * ClassBesideAGuesser(listener.Port(), customer));
    const auto [tlsLogins, greetings] = TlsCrowdedAddress(api, customer, folder.Path());
    PrintFigure("tls_crowded_address_logins", tlsLogins);
    PrintFigure("tls_greetings_per_s", greetings);
    PrintFigure("guesses_per_s", GuessesPerSecond(api, customer));
}

}  // namespace
}  // namespace quimbor

int main() {
    quimbor::Measure();
}
