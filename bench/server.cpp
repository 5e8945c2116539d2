// A whole class against the real server on loopback, with a million results already stored.

#include <httplib.h>
#include <latch>

#include "figures.h"
#include "server/listener.h"
#include "server/protocol.h"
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

void Measure() {
    using namespace protocol;
    const TemporaryFolder folder;
    Store store(folder.Path() / "server.db");
    const std::string customer = FillSchool(store, folder.Path());
    Api api(store);
    const Listener listener(api, {.port = 0});

    std::vector<std::string> tokens(kClassSize);
    PrintFigure("class_login_ms", WholeClass(listener.Port(), [&](httplib::Client& client, int pupil) {
                    const httplib::Params form{{kGrant, kPasswordGrant},
                                               {kClient, kClientName},
                                               {kClientSecret, customer},
                                               {kUsername, PupilName(pupil)},
                                               {kPassword, "-gato-"}};
                    tokens.at(pupil) = Answer(client.Post(kTokenPath, form)).at("access_token");
                }));

    const double uploading = WholeClass(listener.Port(), [&](httplib::Client& client, int pupil) {
        const std::string path =
            fmt::format("{}?{}={}&{}=1&{}={}", kResultsPath, kToken, tokens.at(pupil), kCount, kCustomer, customer);
        for (int upload = 0; upload < kUploadsEach; ++upload) {
            const nlohmann::json result{
                {"tiempoinicial", "2026-03-02 09:00:00"},
                {"tiempofinal", fmt::format("2026-03-02 10:{:02}:{:02}", upload / 60, upload % 60)},
                {"puntaje", "16"},
                {"directorio", "MW01R01A01"},
                {"nombreusuario", PupilName(pupil)},
                {"extra", "bench"}};
            Answer(client.Post(path, nlohmann::json::array({result}).dump(), "application/json"));
        }
    });
    PrintFigure("uploads_per_s", kClassSize * kUploadsEach * 1000 / uploading);
}

}  // namespace
}  // namespace quimbor

int main() {
    quimbor::Measure();
}
