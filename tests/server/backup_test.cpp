#include <atomic>
#include <gmock/gmock.h>
#include <httplib.h>
#include <numeric>
#include <thread>

#include "server/listener.h"
#include "server/protocol.h"
#include "server/school_data.h"

namespace quimbor {
namespace {

using nlohmann::json;
using namespace protocol;

// One device uploading without a pause, as a whole class does at the end of a lesson. Its results carry the numbers
// from `first` on in their device field, so that those below `first + acknowledged` are the ones the server has
// answered for.
class Uploads {
public:
    Uploads(const EnrolmentFile& school, int port, int64_t first)
        : _client("127.0.0.1", port), _customer(school.customerId), _first(first) {
        _thread = std::thread([this] {
            LogIn();
            while (!_stop) Send();
        });
    }
    ~Uploads() {
        _stop = true;
        _thread.join();
    }

    // Waits until more than `count` results are acknowledged; false if an upload failed.
    bool AwaitMoreThan(int count) const {
        while (acknowledged <= count && !_stop) std::this_thread::yield();
        return acknowledged > count;
    }

    std::atomic<int> acknowledged = 0;
    // Results in each upload.
    std::atomic<int> batch = 1000;

private:
    void LogIn() {
        const auto login = _client.Post(kTokenPath, httplib::Params{{kGrant, kPasswordGrant},
                                                                    {kClient, kClientName},
                                                                    {kClientSecret, _customer},
                                                                    {kUsername, "Ana"},
                                                                    {kPassword, "-pato-"}});
        if (login && login->status == 200) {
            _token = json::parse(login->body).at(kToken);
        } else {
            ADD_FAILURE() << "Ana cannot log in";
            _stop = true;
        }
    }

    void Send() {
        json results = json::array();
        const int sent = acknowledged;
        const int count = batch;
        for (int64_t device = _first + sent; device < _first + sent + count; ++device) {
            results.push_back({{"tiempoinicial", "2026-03-02 10:00:00"},
                               {"tiempofinal", "2026-03-02 10:01:00"},
                               {"puntaje", "16"},
                               {"directorio", "MW02R01A03"},
                               {"nombreusuario", "Ana"},
                               {"extra", std::to_string(device)}});
        }
        const std::string path =
            fmt::format("{}?{}={}&{}={}&{}={}", kResultsPath, kToken, _token, kCount, count, kCustomer, _customer);
        const auto reply = _client.Post(path, results.dump(), "application/json");
        if (reply && reply->status == 200 && !json::parse(reply->body).contains("refused")) {
            acknowledged = sent + count;
        } else {
            ADD_FAILURE() << (reply ? reply->body : httplib::to_string(reply.error()));
            _stop = true;
        }
    }

    httplib::Client _client;
    std::string _customer;
    int64_t _first;
    std::string _token;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

// The teachers' guide's backup. SQLite's online backup (".backup") starts again whenever the database is written
// between two of its steps, so under steady uploads it never ends; this copy reads the database in one transaction.
std::string BackUpCommand(const std::filesystem::path& database, const std::filesystem::path& copy) {
    return fmt::format(R"(sqlite3 '{}' "VACUUM INTO '{}'")", database.string(), copy.string());
}

TEST(Backup, ACopyTakenWhileSixDevicesUploadEndsAndHoldsEveryAcknowledgedResult) {
    SchoolData data;
    const EnrolmentFile school = data.AddSchoolWith("Andes", "Ana,1B,pato");
    // A school's months of results: 18 MB, which the copy reads in many steps.
    Database(data.file).Run(R"(
        WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999)
        INSERT INTO results SELECT 1, 'ana', 'MW02R01A03', '2026-03-02 10:00:00', '2026-03-02 10:01:00', i % 17,
                                   'earlier ' || i FROM n)");
    // An hour passes at every reading of the clock, so that no quota stops the devices.
    std::atomic<int64_t> hours = 0;
    Api api(data.store, std::chrono::hours(12), [&] { return Api::Clock::now() + std::chrono::hours(++hours); });
    const Listener listener(api, {.port = 0});
    const std::filesystem::path copy = data.folder.Path() / "copy.db";

    constexpr int kDevices = 6;
    constexpr int64_t kNumbersEach = 1'000'000'000;
    std::vector<std::unique_ptr<Uploads>> devices;
    for (int device = 1; device <= kDevices; ++device) {
        devices.push_back(std::make_unique<Uploads>(school, listener.Port(), device * kNumbersEach));
        devices.back()->batch = 5;
        // The HTTP library builds a table on the first request it reads, behind a guard that ThreadSanitizer cannot
        // see in the uninstrumented library: the first is answered before the others come.
        if (device == 1) ASSERT_TRUE(devices.back()->AwaitMoreThan(0));
    }
    for (const auto& device : devices) ASSERT_TRUE(device->AwaitMoreThan(100));
    std::vector<int> before;
    for (const auto& device : devices) before.push_back(device->acknowledged);
    // Long enough for a copy on a busy machine, and far more than this one takes.
    const int status = std::system(("timeout 30 " + BackUpCommand(data.file, copy)).c_str());
    std::vector<int> after;
    for (const auto& device : devices) after.push_back(device->acknowledged);
    devices.clear();
    ASSERT_EQ(status, 0) << "the copy did not end while the devices uploaded";
    EXPECT_GT(std::reduce(after.begin(), after.end()), std::reduce(before.begin(), before.end()))
        << "no upload was answered while the copy was taken";

    EXPECT_THAT(ReadColumn(copy, "PRAGMA integrity_check"), testing::ElementsAre("ok"));
    const auto count = [&](int64_t from, int64_t to) {
        return std::stoi(ReadColumn(copy, fmt::format("SELECT count(*) FROM results WHERE device NOT LIKE 'earlier%' "
                                                      "AND CAST(device AS INTEGER) BETWEEN {} AND {}",
                                                      from, to - 1))
                             .at(0));
    };
    for (int device = 0; device < kDevices; ++device) {
        const int64_t first = (device + 1) * kNumbersEach;
        EXPECT_EQ(count(first, first + before[device]), before[device]) << "device " << device;
        EXPECT_LE(count(first, first + kNumbersEach), after[device]) << "device " << device;
    }
    EXPECT_EQ(ReadColumn(copy, "SELECT count(*) FROM results WHERE device LIKE 'earlier%'"),
              std::vector<std::string>{"200000"});
}

}  // namespace
}  // namespace quimbor
