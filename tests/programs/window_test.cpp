#include <csignal>
#include <sstream>
#include <thread>

#include "engine/text/rich_text.h"
#include "game/menu_navigation.h"
#include "programs/close_window.h"
#include "programs/real_school.h"

namespace quimbor {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// The real game in a real window, with a sound card that is a file.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(bool enrolled = true) {
        EXPECT_TRUE(_screen.Says("\n"));
        display = ":" + std::to_string(std::stoi(_screen.Output()));
        if (enrolled) school.Enrol(_data.Path());
        // What the display's own libraries leave behind at exit is not ours to mend.
        game.emplace(Strings{"env", "DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=disk",
                             "SDL_DISKAUDIOFILE=" + SoundFile().string(), "SPDLOG_LEVEL=info",
                             "LSAN_OPTIONS=detect_leaks=0", kGame, "--window", "--data", _data.Path()});
    }

    // It must go before its screen and its data do.
    ~WindowTest() override { game.reset(); }

    std::string Xdotool(Strings command) const {
        command.insert(command.begin(), {"env", "DISPLAY=" + display, "xdotool"});
        Process xdotool(command);
        EXPECT_EQ(xdotool.ExitStatus(), 0) << xdotool.Output();
        return xdotool.Output();
    }

    // Like a child, it clicks those places again until something happens.
    [[nodiscard]] bool ClickUntilItSays(const std::vector<glm::ivec2>& places, const std::string& words) {
        const auto happened = [&] { return game->Output().find(words, _read) != std::string::npos; };
        const bool inTime = Eventually([&] {
            for (const glm::ivec2 place : places) {
                if (happened()) break;
                Xdotool({"mousemove", std::to_string(place.x), std::to_string(place.y), "click", "1"});
                std::this_thread::sleep_for(700ms);
            }
            return happened();
        });
        _read = game->Output().find(words, _read);
        return inTime;
    }

    bool SoundCameOut() const { return ReadFile(SoundFile()).find_first_not_of('\0') != std::string::npos; }

    void ExpectACleanEnd() {
        EXPECT_EQ(game->ExitStatus(), 0) << game->Output();
        EXPECT_FALSE(game->HasSaid("[error]")) << game->Output();
    }

    RealSchool school;
    std::string display;
    std::optional<Process> game;

private:
    std::filesystem::path SoundFile() const { return _data.Path() / "sound.raw"; }

    // How much of the game's log is dealt with.
    size_t _read = 0;
    TemporaryFolder _data;
    Process _screen{Strings{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset 2>/dev/null"}};
};

// Where to click, learnt by going the same way in the driver.
struct Route {
    explicit Route(const RealSchool& school) {
        const TemporaryFolder data;
        school.Enrol(data.Path());
        Driver driver({.catalogue = QUIMBOR_CATALOGUE, .dataFolder = data.Path()});
        const auto tap = [&](Ref<Node> node, double thenWait) {
            const Vec2 place = MenuNavigation::OnScreen(node);
            driver.Tap(place);
            driver.Wait(thenWait);
            return glm::ivec2(Screen::FlipY(place));
        };
        const auto named = [](const std::string& name) {
            for (const Ref<RichText>& label : Scene::Get("Names")->GetAllInTree<RichText>()) {
                if (label->text == name) return label->node;
            }
            throw std::runtime_error(name + " has no button");
        };

        driver.Run(fmt::format("scene {}", Scenes::LoginScene));
        driver.Wait(3);
        logIn = {tap(Scene::Get("NamesArrow"), 1), tap(named("Anita Muñoz"), 1), tap(Scene::Get("Cards/gato"), 1),
                 tap(Scene::Get("Enter"), 15)};
        world = {tap(Scene::Get("Worlds/World01"), 5)};
        skipVideo = {tap(Scene::Get("MapButton"), 1), tap(Scene::Get("AcceptBttn"), 5)};
        activity = {tap(Scene::Get("BttnR01A00"), 0)};
    }

    std::vector<glm::ivec2> logIn, world, skipVideo, activity;
};

TEST_F(WindowTest, APupilLogsInByMouseOpensAnActivityHearsItAndClosesTheWindow) {
    const Route route(school);
    const auto opening = [](const char* scene) { return fmt::format("Opening the scene {}", scene); };
    const std::vector<glm::ivec2> nothing = {{5, 360}};
    ASSERT_TRUE(game->Says(opening(Scenes::QuimborIntro))) << game->Output();
    ASSERT_TRUE(ClickUntilItSays(nothing, opening(Scenes::LoginScene))) << game->Output();
    ASSERT_TRUE(ClickUntilItSays(route.logIn, opening(Scenes::MenuScene))) << game->Output();
    // One token is the rehearsal's.
    EXPECT_THAT(school.Column("SELECT pupil_id FROM tokens WHERE pupil_id"), testing::SizeIs(testing::Ge(2)));

    ASSERT_TRUE(ClickUntilItSays(route.world, "A00 has started")) << game->Output();
    ASSERT_TRUE(ClickUntilItSays(route.skipVideo, opening(Scenes::MenuScene))) << game->Output();
    ASSERT_TRUE(ClickUntilItSays(route.activity, "W01R01A00 has started")) << game->Output();
    EXPECT_TRUE(Eventually([&] { return SoundCameOut(); }));

    CloseWindow(display, std::stoul(Xdotool({"search", "--name", "^Quimbor$"})));
    ExpectACleanEnd();
}

// The processor time that the process and all its threads have had.
std::chrono::duration<double> TimeOnTheProcessor(pid_t process) {
    std::istringstream stat(ReadFile(fmt::format("/proc/{}/stat", process)));
    std::string field;
    // The name, in brackets, may hold spaces; it is the second field, and user and system time the 14th and 15th.
    std::getline(stat, field, ')');
    for (int i = 3; i < 14; ++i) stat >> field;
    double user = 0, system = 0;
    stat >> user >> system;
    return std::chrono::duration<double>((user + system) / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

// On a device that no pupil has used yet, no hint taps on the login screen, and nothing moves but the mascot's blink.
class NewDeviceTest : public WindowTest {
protected:
    NewDeviceTest() : WindowTest(false) {}
};

// A school's laptops run on batteries: a screen on which nothing moves draws nothing, and the game only wakes for its
// steps. Drawing it all the same takes more than a whole core with software OpenGL; scripts/bench holds the figure to
// its goal of 2%, and this leaves room for a busy machine and the sanitizers.
TEST_F(NewDeviceTest, AStillLoginScreenCostsAlmostNothing) {
    ASSERT_TRUE(game->Says(fmt::format("Opening the scene {}", Scenes::QuimborIntro))) << game->Output();
    ASSERT_TRUE(ClickUntilItSays({{5, 360}}, fmt::format("Opening the scene {}", Scenes::LoginScene)))
        << game->Output();
    // Its greeting and what comes in with it.
    std::this_thread::sleep_for(8s);
    const auto before = TimeOnTheProcessor(game->Id());
    std::this_thread::sleep_for(10s);
    const double share = (TimeOnTheProcessor(game->Id()) - before) / 10s;
    fmt::print("A still login screen took {:.1f}% of one core.\n", share * 100);
    EXPECT_LT(share, 0.25);
}

// The detective film, whose mascot talks between pictures that do not change, each step drawn in a real window only
// where it changed and compared with the same frame drawn whole.
TEST(RealWindow, ShowsWhatEachFrameHolds) {
    Process screen(Strings{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -noreset 2>/dev/null"});
    ASSERT_TRUE(screen.Says("\n"));
    const TemporaryFolder pictures;
    Process driver(Strings{"sh", "-c",
                           fmt::format("printf 'open W02R03A00\\nplay good\\n' | DISPLAY=:{} SDL_VIDEODRIVER=x11 "
                                       "LSAN_OPTIONS=detect_leaks=0 {}/quimbor-drive --check-drawing {} --window",
                                       std::stoi(screen.Output()), QUIMBOR_BIN, pictures.Path().string())});
    EXPECT_EQ(driver.ExitStatus(), 0) << driver.Output();
    EXPECT_TRUE(driver.HasSaid("\"finished\":true")) << driver.Output();
    EXPECT_FALSE(driver.HasSaid("[error]")) << driver.Output();
}

TEST_F(WindowTest, CtrlCEndsItCleanly) {
    ASSERT_TRUE(game->Says("Opening the scene")) << game->Output();
    game->Signal(SIGINT);
    ExpectACleanEnd();
}

}  // namespace
}  // namespace quimbor
