/*
 * Follows pupils through login, play, upload and log-off, with the server present, absent or
 * answering wrongly. A finished activity joins a queue kept in the preferences under sdata, goes
 * up with the token of the pupil's login, and leaves the queue once the server's reply accounts
 * for it. Most tests therefore look at both ends, the server's stored results and the manager's
 * waiting ones. Time moves through Pass and Step, and uploads keep ten seconds apart, so the
 * seconds between steps decide what has been sent.
 */
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "core/string_cipher.h"
#include "engine/damaged_preferences.h"
#include "engine/platform/preferences.h"
#include "login/admin_sesion.h"
#include "login/school_fixture.h"
#include "login/test_pupil.h"
#include "login/velmoria_fb.h"
#include "server/protocol.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CodigoActividadKVT;

class SessionTest : public SchoolTest {
protected:
    // Waits for the callback and also for the tasks that follow an online login, so a caller can
    // check uploads and the game save straight away.
    bool LogIn(const std::string& name, const std::string& password, Ref<SessionManager> manager = Manager()) {
        std::optional<bool> outcome;
        EXPECT_TRUE(manager->LogInUser(name, password, [&](bool loggedIn) { outcome = loggedIn; }));
        EXPECT_TRUE(PassUntil([&] { return outcome && !manager->IsTareasDespuesDeLoginOnlineRunning(); }));
        return outcome.value_or(false);
    }

    // The real server answers all but the posts to `path`, whose answers it changes.
    void Tamper(std::string path, std::function<void(httplib::Response&)> change) {
        // The real server handles the request before its answer is changed, so whatever was posted
        // is already stored. The path and the change are copied, since the handler outlives this
        // call.
        ReplaceServer([=, this](const httplib::Request& request, httplib::Response& response) {
            Forward(request, response);
            if (request.path == path) change(response);
        });
    }
};

TEST_F(SessionTest, ARefusalIsFinalButAnEmptyAnswerGetsTheOfflineCheck) {
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    // The password is right and would pass the offline check, so the refusal shows that a 401 ends
    // the matter.
    Tamper(protocol::kTokenPath, [](httplib::Response& response) { response.status = 401; });
    EXPECT_FALSE(LogIn("ana", "-rana-"));
    Tamper(protocol::kTokenPath, [](httplib::Response& response) {
        response.status = 200;
        response.body = "{}";
    });
    // A reply of 200 without a token leads to the list kept on the device. That check still wants
    // the right password and ignores capitals, accented ones too, but it does not take a plain
    // letter for an accented one.
    EXPECT_FALSE(LogIn("ana", "-gato-"));
    EXPECT_TRUE(LogIn("JOSÉ_MUÑOZ", "-gato-"));
    EXPECT_FALSE(LogIn("Jose_Munoz", "-gato-"));
}

TEST_F(SessionTest, TheNextPupilDoesNotInheritTheToken) {
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    StopServer();
    // With the server down he logs in offline and gets no token. Had ana's remained, his result
    // would go up with it as soon as the server is back.
    ASSERT_TRUE(LogIn("Oscar", "-pez-"));
    StartServer();
    Finish(MW01R01A00, 16);
    Step(2);
    EXPECT_THAT(StoredResults(), IsEmpty());
}

TEST_F(SessionTest, ALostReplyRepeatsTheUploadAndALateResultStays) {
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    // The server stores the result, but the reply counts 7 where one was sent, so the device keeps
    // it and sends it again. The repeat leaves a single row on the server, as the check further
    // down shows.
    Tamper(protocol::kResultsPath, [](httplib::Response& response) { response.body = R"({"num_total":"7"})"; });
    Finish(MW01R01A00, 16);
    Step(2);
    EXPECT_EQ(Manager()->WaitingResults().size(), 1u);

    StartServer();
    EXPECT_TRUE(PassUntil([] { return Manager()->WaitingResults().empty(); }, 12)) << "sent again";
    Finish(MW01R01A01, 9);
    Manager()->LogOff();
    EXPECT_TRUE(Manager()->IsUserLoggedIn()) << "an upload is running";
    const DateTime now = Time::Calendar();
    // An activity that ends the moment it starts is refused. The same one lasting a second is
    // taken, even while the upload runs.
    EXPECT_FALSE(Manager()->AgregarResultadoEjercicioActividadCurrentUser(now, now, 16, MW01R01A02));
    Manager()->AgregarResultadoEjercicioActividadCurrentUser(now - std::chrono::seconds(1), now, 16, MW01R01A02);
    Step(2);
    EXPECT_THAT(StoredResults(), ElementsAre("ana MW01R01A00 16", "ana MW01R01A01 9"));
    // The late result counts in her scores on the device although the server does not have it yet.
    EXPECT_EQ(StringCipher::DecryptLocal(Preferences::GetString("puntajeData-ana")),
              R"({"MW01R01A00":16,"MW01R01A02":16})");
    Restart();
    ASSERT_EQ(Manager()->WaitingResults().size(), 1u);
    EXPECT_EQ(Manager()->WaitingResults().at(0).directorio, "MW01R01A02");
}

TEST_F(SessionTest, ALongQueueGoesInBatchesTenSecondsApart) {
    nlohmann::json queue = nlohmann::json::array();
    for (int i = 0; i < 1200; ++i) {
        // Only the start tells these results apart, from 10:00:00 to 10:19:59, so the server
        // stores 1200 rows and not one.
        queue.push_back({{"tiempoinicial", fmt::format("2026-03-02 10:{:02}:{:02}", i / 60, i % 60)},
                         {"tiempofinal", "2026-03-02 11:00:00"},
                         {"puntaje", "16"},
                         {"directorio", "MW01R01A00"},
                         {"nombreusuario", "ana"},
                         {"extra", "tablet"}});
    }
    // The queue has to be on disk before the restart, because the new manager loads it from there.
    WriteSealed("sdata", queue.dump(), Seal::DeviceBound());
    Preferences::Flush();
    Restart();
    EXPECT_EQ(Manager()->WaitingResults().size(), 1200u);
    // As long as the logo and the introduction take.
    Pass(10);
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    // The login sends the first 500 of 1200. The second batch follows after ten seconds and the
    // last 200 after ten more.
    EXPECT_EQ(StoredResults().size(), 500u);
    EXPECT_EQ(Manager()->WaitingResults().size(), 700u);
    Pass(9);
    EXPECT_EQ(StoredResults().size(), 500u);
    EXPECT_TRUE(PassUntil([this] { return StoredResults().size() == 1000; }, 3));
    EXPECT_TRUE(PassUntil([this] { return StoredResults().size() == 1200; }, 12));
    EXPECT_EQ(Manager()->WaitingResults().size(), 0u);
}

// The last result of a lesson, played within ten seconds of the upload before it, such as a letter board's own after
// its modes': it goes up as the pupil logs off, within a minute with nothing more played, or as the game closes.
TEST_F(SessionTest, AResultGoesUpWithinAMinuteWithNothingMorePlayedAndAsThePupilLeaves) {
    // Each login's own upload is then over ten seconds after the one before.
    const auto logInAfterAWhile = [this] {
        Pass(11);
        ASSERT_TRUE(LogIn("ana", "-rana-"));
    };
    logInAfterAWhile();
    // One second after the login's upload is too soon for another, so the result waits until the
    // log-off sends it regardless of the gap.
    Finish(MW01R01A00, 16, 1);
    Step(2);
    EXPECT_THAT(StoredResults(), IsEmpty());
    Manager()->LogOff();
    Step(2);
    EXPECT_EQ(StoredResults().size(), 1u) << "sent as she logged off";

    logInAfterAWhile();
    Finish(MW01R01A01, 12, 1);
    EXPECT_TRUE(PassUntil([this] { return StoredResults().size() == 2; }, 60));

    logInAfterAWhile();
    Finish(MW01R01A02, 10, 1);
    Step(2);
    Engine::Current().RequestQuit();
    engine.reset();
    EXPECT_EQ(StoredResults().size(), 3u) << "sent as the game closed";
    Restart();
    // An empty queue shows that the reply was also taken in before the game closed, or the result
    // would be sent a second time.
    EXPECT_THAT(Manager()->WaitingResults(), IsEmpty());
}

TEST_F(SessionTest, EveryResultIsOnTheDiskAtOnceAndAnUnreadableQueueIsKept) {
    // Sealed with another pass phrase, this cannot be opened here, though it holds a proper list.
    const std::string foreign = StringCipher::Encrypt("[]", "another device");
    Preferences::SetString("sdata", foreign);
    LogInTestPupil();
    Finish(MW01R01A00, 16, 1);
    Finish(MW01R01A01, 16, 1);
    // A second connection reads the file while the game runs and without a flush, so it sees only
    // what has truly been written.
    Database disk(dataFolder.Path() / "preferences.db");
    // The pattern finds the queue under sdata and the unreadable one under a longer key, which
    // sorts after it.
    Statement rows = disk.Query("SELECT value FROM preferences WHERE key LIKE 'sdata%' ORDER BY key");
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(nlohmann::json::parse(StringCipher::DecryptLocal(rows.Text(0))).size(), 2u);
    ASSERT_TRUE(rows.Next());
    EXPECT_EQ(rows.Text(0), foreign);
}

// A result that the server cannot read, waiting on a device since a faulty release, among those played after it.
TEST_F(SessionTest, AnUnreadableResultIsDroppedAndTheRestAreStored) {
    nlohmann::json queue = nlohmann::json::array();
    for (const char* score : {"16", "1e3", "12"}) {
        // The end times, 10:01, 10:02 and 10:03, fix the order in which the stored rows are read
        // back.
        queue.push_back({{"tiempoinicial", "2026-03-02 10:00:00"},
                         {"tiempofinal", fmt::format("2026-03-02 10:{:02}:00", queue.size() + 1)},
                         {"puntaje", score},
                         {"directorio", "W04R01A02"},
                         {"nombreusuario", "ana"},
                         {"extra", "tablet"}});
    }
    WriteSealed("sdata", queue.dump(), Seal::DeviceBound());
    Restart();
    EXPECT_EQ(Manager()->WaitingResults().size(), 3u);
    Pass(10);
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    EXPECT_THAT(StoredResults(), ElementsAre("ana W04R01A02 16", "ana W04R01A02 12"));
    // The 1e3 is gone from the queue as well, so it is not sent again with every later upload.
    EXPECT_THAT(Manager()->WaitingResults(), IsEmpty());
}

// The file is damaged on a page before the waiting results, as a torn write leaves it.
TEST_F(SessionTest, WaitingResultsOutliveADamagedFileOfPreferences) {
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    // Without a server both results have to wait, so they exist only in the file about to be
    // damaged.
    StopServer();
    // So long that no other row shares its page.
    const std::string filler(3900, '~');
    Preferences::SetString("a-filler", filler);
    Finish(MW01R01A00, 16);
    Finish(*CodeOfSlot("W09R03A04"), 12);
    // The file must be closed first, or the running game could write over the damage.
    engine.reset();
    DamagePreferencesPage(dataFolder.Path() / "preferences.db", false, filler);

    StartServer();
    Restart();
    Enrol(school.EnrolmentPath("Los Andes"));
    // The damaged file is set aside under another name and reported once. The enrolment had to be
    // repeated, but the results were saved.
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(testing::HasSubstr("is kept as")));
    // A second start shows that the rescued results were written to the new file and not just held
    // in memory.
    Restart();
    EXPECT_EQ(Manager()->WaitingResults().size(), 2u);
    Pass(10);
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    EXPECT_THAT(StoredResults(), ElementsAre("ana MW01R01A00 16", "ana W09R03A04 12"));
}

TEST_F(SessionTest, OddRowsOfAGameSaveAreSkipped) {
    Tamper(protocol::kGameSavePath, [](httplib::Response& response) {
        response.body =
            R"([{"directorio":"?","puntaje":16}, 5, {"puntaje":16}, {"directorio":"MW01R01A01","puntaje":10}])";
    });
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    // The 10 points of the one good row make 2 stars, and the three odd rows add none.
    EXPECT_EQ(Globals::save->GetTotalStars(), 2);
}

TEST_F(SessionTest, TheUploadsAddressIsEscaped) {
    // Left as they are, the plus would be read as a space, the ampersand would begin another
    // parameter and the hash would cut off the rest.
    EXPECT_THAT(UploadRequest({"a+b&c#"}, "x y", 2, "[]").url,
                testing::EndsWith("?access_token=a%2Bb%26c%23&count=2&customer_id=x%20y"));
}

// The server takes usage only under the names of the school's pupils.
TEST_F(SessionTest, UsageIsLoggedFromTheLatestStartUnderTheEscapedName) {
    ImportPupils(school.store, "Los Andes", "Ña María/¿#1?,1A,gato");
    LogInTestPupil("Ña María/¿#1?");
    Globals::currentWorld = "02";
    Globals::currentRoad = "01";
    Globals::currentActivity = "03";
    VelmoriaFB::StartActivityTimestamp();
    Pass(5);
    // The second start replaces the first, so the 5 seconds before it are not counted and the log
    // says 2.0.
    VelmoriaFB::StartActivityTimestamp();
    Pass(2);
    VelmoriaFB::EndActivityTimestamp(12);
    // The first end closed the activity, so this one logs nothing and the score stays 12.
    VelmoriaFB::EndActivityTimestamp(16);
    Step();
    // There are ten million ticks in a second, so the difference of the ticks must agree with the
    // seconds sent.
    EXPECT_THAT(school.Column("SELECT printf('%s %s %d %.1f %.1f', activity, pupil_key, score, seconds, (end_ticks - "
                              "start_ticks) / 1e7) FROM usage"),
                ElementsAre("W02R01A03 ña maría/¿#1? 12 2.0 2.0"));
}

TEST_F(SessionTest, AnotherSchoolGetsNeitherThePupilsNorTheResults) {
    ASSERT_TRUE(LogIn("ana", "-rana-"));
    StopServer();
    Finish(MW01R01A00, 16);
    school.AddSchoolWith("Costa", "");
    // The order matters: enrolling again at the same school keeps everything, and only then does
    // the device move to the other.
    for (const auto& [name, kept] : {std::pair{"Los Andes", true}, {"Costa", false}}) {
        Restart();
        Enrol(school.EnrolmentPath(name));
        EXPECT_EQ(!Manager()->Pupils().empty(), kept);
        EXPECT_EQ(!Manager()->WaitingResults().empty(), kept);
    }
}

TEST_F(SessionTest, OnlyTheFirstManagerStays) {
    const Ref<AdminSesionKVT> first = Manager();
    const Ref<Component> second = Scene::Create("Second")->Add<AdminSesionKVT>();
    const Ref<Component> earlier = Scene::Create("Earlier")->Add<AdminSesion>();
    // The extra managers are gone after a step, and references to them then read as false.
    Step();
    EXPECT_TRUE(first && !second && !earlier);
}

TEST_F(SessionTest, TheEarlierManagerKeepsItsOwnForms) {
    Preferences::SetString("cliente", StringCipher::EncryptSimple(AdminSesionKVT::GetCliente()));
    const Ref<AdminSesion> manager = AdminSesion::Instance();
    ASSERT_TRUE(LogIn("ana", "-rana-", manager));
    const DateTime start = Time::Calendar();
    Pass(11);
    manager->AgregarResultadoEjercicioActividad(start, Time::Calendar(), 16, "W04R03A11", "ana");
    ASSERT_TRUE(LogIn("ana", "-rana-", manager));
    EXPECT_EQ(Globals::save->GetStars("04", "03", "11"), 3);
    EXPECT_TRUE(manager->LogInUserOffline("Oscar", "-pez-"));
    // Unlike the current manager, the earlier one minds capitals when it checks a name offline.
    EXPECT_FALSE(manager->LogInUserOffline("oscar", "-pez-"));

    manager->ChequearUsuariosDesactualizados();
    Restart();
    EXPECT_EQ(Manager()->Pupils().at(0).curso, "Curso") << "the current manager reads the older list";

    Restart();
    // At 32 days the list is old enough to be cleared, while the check above, made just after a
    // login, left it in place.
    const std::string longAgo = FormatLocalTime(Time::Calendar() - std::chrono::days(32));
    Preferences::SetString("tdata",
                           StringCipher::Encrypt(longAgo, StringCipher::FixedPassPhrase() + Device::Identifier()));
    AdminSesion::Instance()->ChequearUsuariosDesactualizados();
    EXPECT_EQ(Preferences::GetString("udata"), "");
}

TEST_F(SessionTest, TheFinderForgivesSomeSpellings) {
    Scene::Create("Panel", Scene::Create("canvas"));
    const Ref<Node> joined = Scene::Create("menuBar");
    const Ref<Node> hidden = Scene::Create("Hidden");
    hidden->SetActive(false);
    // Capitals and the slash or backslash are ignored, so a single node called menuBar is found.
    // The name is not followed as a path, which is why Canvas/Panel finds nothing although canvas
    // has a child Panel.
    EXPECT_EQ(AdminSesionKVT::FindAnywayPossible("Menu/Bar"), joined);
    EXPECT_EQ(AdminSesionKVT::FindAnywayPossible("menu\\Bar"), joined);
    EXPECT_EQ(AdminSesionKVT::FindAnywayPossible("HIDDEN"), hidden);
    EXPECT_FALSE(AdminSesionKVT::FindAnywayPossible("Canvas/Panel"));
}

// Otherwise the login screen says "Modo Offline" and nobody can tell why.
TEST(Http, AnUntrustedCertificateIsLoggedWithoutTheAddress) {
    SchoolData data;
    const Listener listener(data.api, SelfSigned(data.folder.Path()));
    // The first message makes sure that the logger exists, since spdlog::get returns null for a
    // name not yet registered.
    Log::Info("Listening to the console");
    const auto console = spdlog::get("quimbor");
    const auto lines = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    console->sinks().push_back(lines);
    HttpClient client;
    const PendingResponse reply = client.Send(HttpRequest::PostForm(
        fmt::format("https://127.0.0.1:{}{}", listener.Port(), protocol::kVersionPath), {{protocol::kProduct, "KVT"}}));
    // The request has to finish before the sink is taken away and the reply is read.
    client.Settle();
    console->sinks().pop_back();
    EXPECT_TRUE(reply->value().Failed());
    const std::vector<std::string> said = lines->last_formatted();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_THAT(said.front(),
                testing::HasSubstr("certificate is not trusted, so the game works offline: SSL certificate problem"));
    EXPECT_THAT(said.front(), testing::Not(testing::HasSubstr("127.0.0.1")));
}

}  // namespace
}  // namespace quimbor
