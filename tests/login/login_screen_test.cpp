/*
 * Runs the login screen against a school server that the tests stop, replace or start again, and
 * checks who gets in, whether the login counts as online or offline, and where the results end up.
 * Taps are sent to the screen position of a node, so they reach whatever lies there. Results that
 * cannot be sent wait on the device and go up once the server works again. Restart keeps what the
 * device has stored, while SwitchToNewDevice leaves only what the server knows. Tests that provoke
 * errors collect them with Log::TakeErrors.
 */
#include <csignal>
#include <sys/resource.h>

#include "engine/damaged_preferences.h"
#include "engine/input/button.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/dropdown.h"
#include "login/school_fixture.h"
#include "login/server_settings.h"
#include "server/protocol.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum CodigoActividadKVT;

class LoginScreenTest : public SchoolTest {
protected:
    void OpenLoginScreen() {
        Globals::LoadMenu(Globals::Menus::Login);
        Pass(0.5);
    }

    static Vec2 OnScreen(Ref<Node> node) { return Camera::Main()->WorldToScreen(node->Position()); }
    // A node without text makes at(0) throw, so a wrong path fails the test instead of reading as
    // empty.
    static std::string TextOf(Ref<Node> node) { return node->GetAllInTree<RichText>().at(0)->text; }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const Ref<Node>& button : Scene::Get("Names/View/Content")->Children()) names.push_back(TextOf(button));
        return names;
    }

    void Tap(Ref<Node> node) {
        InputQueue::Press(OnScreen(node));
        InputQueue::Release();
        Step(4);
    }
    void Tap(const char* path) { Tap(Scene::Get(path)); }

    // Returns right after the tap, so a list that the tap changes is not walked any further. FAIL
    // needs a function that returns void.
    void TapEntry(const char* list, const std::string& text) {
        for (const Ref<Node>& entry : Scene::Get(list)->Children()) {
            if (TextOf(entry) == text) return Tap(entry);
        }
        FAIL() << text << " is not listed";
    }

    void Enter(const std::string& name, const std::string& animal) {
        Tap("NamesArrow");
        TapEntry("Names/View/Content", name);
        Tap(Scene::Get("Cards/" + animal));
        Tap("Enter");
    }

    // What the login screen tells the teacher; empty when all is well.
    std::string TeacherNotice() {
        OpenLoginScreen();
        // ASSERT cannot be used in a function that returns a string, hence EXPECT.
        EXPECT_TRUE(PassUntil([] { return bool(Scene::Find("Mode")); }));
        Step(2);
        // Reached through its parent and then asked whether it is active, so a hidden notice
        // counts as none.
        const Ref<Node> shown = Scene::Get("Mode")->Parent()->Child("TeacherNotice");
        return shown->ActiveSelf() ? TextOf(shown) : "";
    }

    bool ReachesTheMap() {
        return PassUntil([] { return Scene::Key() == Scenes::MenuScene; }, 12);
    }

    // The expected type is checked twice: by the label before anything is entered, and by the
    // logged-in user once the map is reached. A failed ASSERT leaves only this function; the
    // calling test goes on.
    void LogIn(const std::string& name, const std::string& animal, LoggedInType expected) {
        OpenLoginScreen();
        EXPECT_EQ(TextOf(Scene::Get("Mode")),
                  expected == LoggedInType::loggedInONLINE ? "Modo Online" : "Modo Offline");
        // As long as the logo and the introduction take.
        Pass(10);
        Enter(name, animal);
        ASSERT_TRUE(ReachesTheMap());
        EXPECT_EQ(Manager()->UsuarioLogueado()->LoggedInType(), expected);
    }
};

TEST_F(LoginScreenTest, StarsAndKeysFollowThePupilToASecondDevice) {
    LogIn("José Muñoz", "gato", LoggedInType::loggedInONLINE);
    for (const auto activity : {MW02R01A00, MW02R01A01, MW02R01A03}) Finish(activity, 16);
    Finish(MW01R01A04, 12);
    // A record counts the later activities of a letter road only once they have stars.
    for (const char* slot : {"W03R03A07", "W09R02A05"}) Finish(CodeOfSlot(slot).value(), 16);
    Step(2);
    // Three activities of world 2, one of world 1 and two of letter roads, all uploaded with none
    // left waiting.
    EXPECT_EQ(StoredResults().size(), 6u);
    EXPECT_THAT(Manager()->WaitingResults(), IsEmpty());

    SwitchToNewDevice();
    LogIn("José Muñoz", "gato", LoggedInType::loggedInONLINE);
    // Codes and saved numbers are not the same: MW02R01A03 is read back as activity 04 and
    // MW01R01A04 as 06, whereas the slots W03R03A07 and W09R02A05 keep their numbers.
    EXPECT_EQ(Globals::save->GetStars("02", "01", "04"), 3);
    EXPECT_EQ(Globals::save->GetStars("01", "01", "06"), 2);
    EXPECT_EQ(Globals::save->GetRoadKeys("02"), 1);
    EXPECT_EQ(Globals::save->GetStars("03", "03", "07"), 3);
    EXPECT_EQ(Globals::save->GetStars("09", "02", "05"), 3);
    // Five activities with 16 points give three stars each and the one with 12 gives two: 15 + 2 =
    // 17.
    EXPECT_EQ(Globals::save->GetTotalStars(), 17);

    Manager()->LogOff();
    Step();
    EXPECT_EQ(Scene::Key(), Scenes::LoginScene);
    LogIn("ana", "rana", LoggedInType::loggedInONLINE);
    // The second pupil logs in on the same device and must not inherit the stars of the first.
    EXPECT_EQ(Globals::save->GetTotalStars(), 0);
}

TEST_F(LoginScreenTest, WithoutAWorkingServerResultsWaitAndAreUploadedOnce) {
    const auto answering = [](int status, std::string body) {
        // Captures by copy, since the handler is used after this call has returned and its
        // arguments are gone.
        return [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.body = body;
        };
    };
    // Longer than the timeout of 100 ms set below, so the client gives up before the answer comes.
    const auto hanging = [](const httplib::Request&, httplib::Response&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    // The null handler stands for a stopped server. The rest answer too late or wrongly: HTML with
    // a byte that is not valid UTF-8, JSON without a token, and a token under status 503.
    const std::vector<httplib::Server::Handler> faults{nullptr, hanging, answering(200, "<html>\xff"),
                                                       answering(200, "{}"), answering(503, R"({"access_token":"x"})")};

    OpenLoginScreen();
    for (const auto& fault : faults) {
        Restart();
        Http::SetTimeout(std::chrono::milliseconds(100));
        fault ? ReplaceServer(fault) : StopServer();
        LogIn("José Muñoz", "gato", LoggedInType::loggedInOFFLINE);
        // Each restart sets the simulated calendar back, so the scores tell the results apart.
        EXPECT_TRUE(Finish(MW01R01A00, static_cast<int>(Manager()->WaitingResults().size())));
    }

    StartServer();
    // The first run finds all five results waiting and uploads them, though another pupil logs in.
    // The second finds none waiting, and the count on the server is still 5, so nothing was sent
    // twice.
    for (int run = 0; run < 2; ++run) {
        Restart();
        EXPECT_EQ(Manager()->WaitingResults().size(), run == 0 ? faults.size() : 0);
        LogIn("ana", "rana", LoggedInType::loggedInONLINE);
        EXPECT_THAT(school.Column("SELECT count(*) FROM results WHERE pupil_key = 'josé_muñoz'"), ElementsAre("5"));
    }
}

TEST_F(LoginScreenTest, AWrongAnimalCanBeTriedAgainAndNothingElseWorksMeanwhile) {
    OpenLoginScreen();
    Enter("Ñusta", "gato");
    EXPECT_FALSE(Manager()->IsUserLoggedIn());
    Tap("WrongAnimal/Retry");
    // The rejected animal does not count as a choice any more, so this tap must not bring the
    // message back.
    Tap("Enter");
    EXPECT_FALSE(Scene::Find("WrongAnimal")) << "the button waits for a new animal";

    Tap("Cards/pato");
    Tap("Enter");
    // The controls are only meant to be dead while these tasks run; were they already over, the
    // loop below would prove nothing.
    ASSERT_TRUE(Manager()->IsTareasDespuesDeLoginOnlineRunning());
    for (const char* control : {"Enter", "NamesArrow", "NameField", "Course", "Cards/gato"}) {
        EXPECT_FALSE(Button::At(OnScreen(Scene::Get(control)))) << control;
    }
    EXPECT_TRUE(ReachesTheMap());
}

TEST_F(LoginScreenTest, NamesAreListedByCourseInSpanishOrderAndAGuestTypes) {
    OpenLoginScreen();
    EXPECT_EQ(TextOf(Scene::Get("Login/School")), "Los Andes");
    EXPECT_THAT(Scene::FindFirst<Dropdown>()->Options(), ElementsAre("Curso", "1a", "2b", "visitas"));
    Tap("NamesArrow");
    // Spanish order ignores case and accents, so Álvaro comes before ana, but ñ is a letter of its
    // own between n and o.
    EXPECT_THAT(Names(), ElementsAre("Álvaro", "ana", "José Muñoz", "Ñusta", "Oscar"));
    Tap("Course");
    TapEntry("List/View/Content", "2b");
    EXPECT_THAT(Names(), ElementsAre("Álvaro"));

    Tap("NameField");
    // The last letter takes two bytes in UTF-8, so Backspace has to remove both to leave valid
    // text. The name is on no list, as befits a guest.
    InputQueue::Type("invitado 1ñ");
    InputQueue::PressKey(Key::Backspace);
    Step(4);
    Tap("Cards/gato");
    Tap("Enter");
    EXPECT_TRUE(ReachesTheMap());
}

TEST_F(LoginScreenTest, ALongListScrollsAndADragChoosesNobody) {
    std::string csv;
    // Forty pupils, Zoe 10 to Zoe 49. With two digits throughout, order by text is also order by
    // number, so Zoe 49 comes last and is reached only by scrolling.
    for (int number = 10; number < 50; ++number) csv += fmt::format("Zoe {},1A,pez\n", number);
    ImportPupils(school.store, "Los Andes", csv);
    OpenLoginScreen();
    Tap("NamesArrow");
    const Vec2 grip = OnScreen(Scene::Get("Names/View")) - Vec2(0, 150);
    // Each drag starts again from the same grip, and the steps between press, move and release let
    // the movement be seen as a drag, not a tap.
    for (int drag = 0; drag < 4; ++drag) {
        InputQueue::Press(grip);
        Step(2);
        InputQueue::Move(grip + Vec2(0, 350));
        Step(2);
        InputQueue::Release();
        Step(2);
    }
    TapEntry("Names/View/Content", "Zoe 49");
    EXPECT_EQ(TextOf(Scene::Get("NameField")), "Zoe 49");
}

TEST_F(LoginScreenTest, AnEmptySchoolAndANewerVersionAreAnnounced) {
    school.Column("DELETE FROM pupils");
    SetLatestVersion(school.store, {.version = "1.10.0", .link = "https://example.cl/quimbor"});
    OpenLoginScreen();
    Pass(3);
    EXPECT_TRUE(Scene::Find("NoPupils"));
    EXPECT_EQ(TextOf(Scene::Get("Offer/Info")), "Descargar KVT 1.10.0 :");
    Tap("Offer/Copy");
    EXPECT_EQ(Input::Clipboard(), "https://example.cl/quimbor");
}

// The folder stays writable to root; a limit on file size stops everyone.
TEST_F(LoginScreenTest, TheTeacherSeesWhatKeepsTheDeviceFromWorking) {
    const auto notice = [this] { return TeacherNotice(); };
    EXPECT_EQ(notice(), "");

    // Valid JSON, but its address is not one: the damage lies in the value.
    WriteFile(dataFolder.Path() / "settings.json", R"({"loginUrl": "otra cosa"})");
    EXPECT_THAT(notice(), testing::HasSubstr("settings.json está dañado: vuelva a inscribir el equipo"));
    EXPECT_THAT(Log::TakeErrors(), testing::Contains(std::string(ServerSettings::kDamaged)));
    Enrol(school.EnrolmentPath("Los Andes"));

    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the game can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 0. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    const rlimit full{0, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    // The notice is kept and checked only after the limit is lifted, since test output that goes
    // to a file would hit the limit too.
    const std::string whileFull = notice();
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_THAT(whileFull, testing::HasSubstr("No se puede guardar el avance"));
    EXPECT_THAT(whileFull, testing::Not(testing::HasSubstr("settings.json")));
    // Takes away what was logged while nothing could be written, so that it does not mix with the
    // errors checked further down.
    Log::TakeErrors();
    EXPECT_EQ(notice(), "");

    // Closes the game first, so the file is not in use while it is overwritten; Restart then opens
    // the damaged one.
    engine.reset();
    WriteFile(dataFolder.Path() / "preferences.db", std::string(5000, 'x'));
    Restart();
    EXPECT_THAT(notice(), testing::HasSubstr("preferences.db estaba dañado: vuelva a inscribir el equipo"));
    EXPECT_THAT(Log::TakeErrors(), testing::Contains(testing::HasSubstr("is kept as")));
    Enrol(school.EnrolmentPath("Los Andes"));
    // Enrolling takes the game closed.
    Restart();
    EXPECT_EQ(notice(), "");
}

// A page overwritten, as a failing card leaves it: one of the index, found when the game first writes, or one of
// values, found as it opens the file. The results waiting then, and those played since, reach the server.
TEST_F(LoginScreenTest, ADamagedFileOfPreferencesIsNamedAndLosesNoResult) {
    // So long that no other row shares its page.
    const std::string filler(3900, '~');
    for (const bool inTheIndex : {true, false}) {
        SCOPED_TRACE(inTheIndex ? "index" : "values");
        SwitchToNewDevice();
        // The server is shared by both rounds, so results of the first would spoil the comparison
        // in the second.
        school.Column("DELETE FROM results");
        LogIn("ana", "rana", LoggedInType::loggedInONLINE);
        // With the server gone, the result finished below has to wait on the device, in the file
        // about to be damaged.
        StopServer();
        Preferences::SetString("a-filler", filler);
        Finish(MW02R01A01, 16);
        engine.reset();
        DamagePreferencesPage(dataFolder.Path() / "preferences.db", inTheIndex, filler);

        Restart();
        const std::string notice = TeacherNotice();
        EXPECT_THAT(notice, testing::HasSubstr("preferences.db estaba dañado: se guardó una copia aparte"));
        // Damage must not be reported as a problem with the disk.
        EXPECT_THAT(notice, testing::Not(testing::HasSubstr("disco")));
        EXPECT_THAT(Log::TakeErrors(), testing::Contains(testing::HasSubstr("is kept as")));
        LogIn("ana", "rana", LoggedInType::loggedInOFFLINE);
        Finish(MW02R01A03, 16);
        // Saved directly, without finishing an activity, so no result carries these stars. Finding
        // them after the next restart and login shows that the device's own record was kept.
        Globals::save->SaveStars("02", "01", "03", 3);

        Restart();
        // One result from before the damage and one played after it.
        EXPECT_EQ(Manager()->WaitingResults().size(), 2u);
        StartServer();
        LogIn("ana", "rana", LoggedInType::loggedInONLINE);
        EXPECT_THAT(StoredResults(), testing::UnorderedElementsAre("ana MW02R01A01 16", "ana MW02R01A03 16"));
        EXPECT_EQ(Globals::save->GetStars("02", "01", "03"), 3);
        // The damage is announced once: after a further restart both the notice and the log are
        // empty.
        EXPECT_EQ(TeacherNotice(), "");
        EXPECT_THAT(Log::TakeErrors(), IsEmpty());
    }
}

// The server answers, but makes her wait after wrong animals: the stored list lets her in, and the device keeps asking.
TEST_F(LoginScreenTest, ALoginThatTheServerHoldsOffSaysOfflineAndItsResultsGoUpLater) {
    ReplaceServer([this](const httplib::Request& request, httplib::Response& response) {
        // Forwards everything first and then overwrites only the answer to a password login. Other
        // requests get their real answers, which is why the screen still says online before the
        // attempt.
        Forward(request, response);
        if (request.get_param_value(protocol::kGrant) != protocol::kPasswordGrant) return;
        response.status = 429;
        response.body = R"({"error":"slow_down","error_description":"Too many wrong attempts"})";
    });
    OpenLoginScreen();
    EXPECT_EQ(TextOf(Scene::Get("Mode")), "Modo Online");
    Pass(10);
    Enter("ana", "rana");
    EXPECT_EQ(TextOf(Scene::Get("Mode")), "Modo Offline");
    ASSERT_TRUE(ReachesTheMap());
    EXPECT_EQ(Manager()->UsuarioLogueado()->LoggedInType(), LoggedInType::loggedInOFFLINE);
    Finish(MW01R01A00, 16);
    Step(2);
    // The server is up and still forwards other requests, yet a result finished under an offline
    // login is not there so soon.
    EXPECT_THAT(StoredResults(), IsEmpty());

    StartServer();
    // No second login is made: the device itself has to try again within these 60 seconds.
    EXPECT_TRUE(PassUntil([this] { return !StoredResults().empty(); }, 60));
    EXPECT_THAT(StoredResults(), ElementsAre("ana MW01R01A00 16"));
}

TEST_F(LoginScreenTest, TheAvatarMenuKeepsFourPlayers) {
    // This menu is built from its prefab, outside the login scene, and taps need a main camera to
    // turn positions into screen points.
    Scene::Create("Camera")->Add<Camera>()->node->tag = "MainCamera";
    Instantiate("Prefabs/Menus/LoginMenu");
    for (int player = 0; player < 5; ++player) {
        Tap("Add");
        Pass(3);
        Tap("Nico");
        Tap("Done");
        Pass(3);
    }
    const Ref<Node> row = Scene::Get("Players");
    // Five players are added but four kept; the row has one more child besides them.
    ASSERT_EQ(row->ChildCount(), 1 + 4);
    EXPECT_EQ(row->Child(4)->Child("Avatar")->Get<Sprite>()->Name(), "nico_avatar");
    Tap("Play");
    EXPECT_TRUE(ReachesTheMap());
}

}  // namespace
}  // namespace quimbor
