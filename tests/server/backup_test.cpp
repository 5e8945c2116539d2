#include <atomic>
#include <gmock/gmock.h>
#include <httplib.h>
#include <thread>

#include "server/listener.h"
#include "server/protocol.h"
#include "server/school_data.h"

namespace quimbor {
namespace {

using nlohmann::json;
using namespace protocol;

// One device uploading without a pause, as a whole class does at the end of a lesson. Each result comes from a device
// of its own number, so that the numbers below `acknowledged` are those the server has answered for.
class Uploads {
public:
    Uploads(const EnrolmentFile& school, int port) : _client("127.0.0.1", port), _customer(school.customerId) {
        _thread = std::thread([this] {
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
    // A pupil's logins may send only so many results an hour, so each login is another pupil's.
    static constexpr int kResultsALogin = 2000;

    void LogIn() {
        const auto login = _client.Post(kTokenPath, httplib::Params{{kGrant, kPasswordGrant},
                                                                    {kClient, kClientName},
                                                                    {kClientSecret, _customer},
                                                                    {kUsername, fmt::format("Alumna {}", _logins++)},
                                                                    {kPassword, "-pato-"}});
        ASSERT_TRUE(login && login->status == 200);
        _token = json::parse(login->body).at(kToken);
        _sentWithToken = 0;
    }

    void Send() {
        json results = json::array();
        const int first = acknowledged;
        const int count = batch;
        if (_token.empty() || _sentWithToken + count > kResultsALogin) LogIn();
        _sentWithToken += count;
        for (int device = first; device < first + count; ++device) {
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
            acknowledged = first + count;
        } else {
            ADD_FAILURE() << (reply ? reply->body : httplib::to_string(reply.error()));
            _stop = true;
        }
    }

    httplib::Client _client;
    std::string _customer;
    std::string _token;
    int _sentWithToken = 0;
    int _logins = 0;
    std::atomic<bool> _stop = false;
    std::thread _thread;
};

TEST(Backup, ACopyTakenWhileDevicesUploadHoldsEveryAcknowledgedResult) {
    SchoolData data;
    std::string pupils = "Ana,1B,pato\n";
    for (int pupil = 0; pupil < 16; ++pupil) pupils += fmt::format("Alumna {},1B,pato\n", pupil);
    const EnrolmentFile school = data.AddSchoolWith("Andes", pupils);
    const Listener listener(data.api, {.port = 0});
    const std::filesystem::path copy = data.folder.Path() / "copy.db";
    int before = 0;
    int after = 0;
    {
        Uploads uploads(school, listener.Port());
        // Enough pages that the copy takes several steps, between which uploads may come.
        ASSERT_TRUE(uploads.AwaitMoreThan(19'999));
        // Then a few at a time, so that many uploads are answered while the copy is taken.
        uploads.batch = 5;
        ASSERT_TRUE(uploads.AwaitMoreThan(uploads.acknowledged));
        before = uploads.acknowledged;
        const std::string backup = fmt::format("sqlite3 '{}' '.backup {}'", data.file.string(), copy.string());
        ASSERT_EQ(std::system(backup.c_str()), 0);
        after = uploads.acknowledged;
    }
    EXPECT_GT(after, before) << "no upload was answered while the copy was taken";

    EXPECT_THAT(ReadColumn(copy, "PRAGMA integrity_check"), testing::ElementsAre("ok"));
    const auto count = [&](const std::string& condition) {
        return std::stoi(ReadColumn(copy, "SELECT count(*) FROM results WHERE " + condition).at(0));
    };
    EXPECT_EQ(count(fmt::format("CAST(device AS INTEGER) < {}", before)), before);
    EXPECT_LE(count("1"), after);
}

}  // namespace
}  // namespace quimbor
