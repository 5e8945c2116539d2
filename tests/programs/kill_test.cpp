#include <csignal>
#include <thread>

#include "activity_frame/slot.h"
#include "login/admin_sesion_kvt.h"
#include "players/pupil.h"
#include "programs/real_school.h"

namespace quimbor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// QUIMBOR_KILLS=500 gives the long form.
int Kills() {
    const char* wanted = std::getenv("QUIMBOR_KILLS");
    return wanted ? std::stoi(wanted) : 15;
}

// The game without its screens, with a pupil logged in.
class BareGame {
public:
    BareGame(const fs::path& dataFolder, const std::string& pupil)
        : _engine({.dataFolder = dataFolder, .calendarStart = std::chrono::system_clock::now()}), _pupil(pupil) {
        // As long as the splash and the greeting take: nothing is uploaded in a run's first ten seconds.
        Pass(11);
        _manager->LogInUser(pupil, "-gato-", {});
        Pass(11);
    }

    // Ends one activity after another as the activity frame does, each time with more stars, and says when each result
    // is about to be stored and when its stars would show.
    [[noreturn]] void PlayForEver() {
        constexpr int kCodes = static_cast<int>(CodigoActividadKVT::MW06R03A03) + 1;
        for (int turn = 0;; ++turn) {
            const auto code = static_cast<CodigoActividadKVT>(turn / 3 % kCodes);
            if (SaveKeyOf(code)) Finish(code, std::array{5, 10, 16}.at(turn % 3));
        }
    }

    // Long enough for the next upload to be allowed.
    void Pass(int seconds) {
        for (int step = 0; step < seconds * Time::kStepsPerSecond; ++step) _engine.Step();
    }

private:
    void Finish(CodigoActividadKVT code, int score) {
        const DateTime start = Time::Calendar();
        Pass(11);
        const std::string result = fmt::format("{} {} {} {}", _pupil, NameOf(code), score, FormatLocalTime(start));
        const Slot slot = Slot::Parse(*SaveKeyOf(code)).value();
        fmt::print(stderr, "ending {}\n", result);
        _manager->AgregarResultadoEjercicioActividadCurrentUser(start, Time::Calendar(), score, code);
        Globals::save->SaveStars(slot.world, slot.road, slot.activity, Globals::StarsForScore(score));
        fmt::print(stderr, "shown {}\n", result);
    }

    Engine _engine;
    std::string _pupil;
    Ref<AdminSesionKVT> _manager = AdminSesionKVT::Instance();
};

// What follows `word` in each whole line that begins with it.
std::set<std::string> Said(const std::string& output, const std::string& word) {
    std::set<std::string> found;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line) && !lines.eof();) {
        if (line.starts_with(word)) found.insert(line.substr(word.size()));
    }
    return found;
}

class KillTest : public testing::Test {
protected:
    struct Tablet {
        TemporaryFolder data;
        std::optional<Process> game;
        // Of all its runs.
        std::string output;
    };

    // Each run has a new pupil, so that there are always stars to win and the server cannot give lost ones back.
    void StartGame(Tablet& tablet) {
        const std::string pupil = fmt::format("pupil{}", ++_pupils);
        school.Column(
            fmt::format("INSERT INTO pupils SELECT NULL, school_id, '{0}', '{0}', course, password_hash "
                        "FROM pupils WHERE name = 'Anita Muñoz'",
                        pupil));
        tablet.game.emplace([&] { BareGame(tablet.data.Path(), pupil).PlayForEver(); });
    }

    static void KillGame(Tablet& tablet) {
        EXPECT_TRUE(tablet.game->Running()) << tablet.game->Output();
        tablet.game->Kill();
        const std::string output = tablet.game->Output();
        EXPECT_THAT(output, testing::Not(testing::HasSubstr("[error]")));
        tablet.output += output.substr(0, output.rfind('\n') + 1);
    }

    void WaitAMoment() {
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 120'000)(_chance)));
    }

    void ExpectNothingLost(std::span<Tablet> tablets) {
        std::string output;
        for (const Tablet& tablet : tablets) {
            ExpectStarsKeptAndUpload(tablet);
            output += tablet.output;
        }
        const auto rows =
            school.Column("SELECT printf('%s %s %d %s', pupil_key, activity, score, started) FROM results");
        const std::multiset<std::string> stored(rows.begin(), rows.end());
        const std::set<std::string> ending = Said(output, "ending ");
        const std::set<std::string> shown = Said(output, "shown ");
        for (const std::string& result : shown) ASSERT_EQ(stored.count(result), 1u) << result;
        EXPECT_TRUE(std::ranges::includes(ending, stored))
            << "the server has a result twice, or one that nobody earned";
        EXPECT_THAT(school.Column("PRAGMA integrity_check"), ElementsAre("ok"));
        fmt::print("{} results shown, {} cut short by a kill\n", shown.size(), ending.size() - shown.size());
    }

    RealSchool school;

private:
    static void ExpectStarsKeptAndUpload(const Tablet& tablet) {
        const BareGame game(tablet.data.Path(), "Anita Muñoz");
        EXPECT_THAT(AdminSesionKVT::Instance()->WaitingResults(), IsEmpty());
        for (const std::string& result : Said(tablet.output, "shown ")) {
            std::string pupil, code;
            int score = 0;
            std::istringstream(result) >> pupil >> code >> score;
            if (Globals::save->UserName() != pupil) Globals::save->LoadData(pupil);
            const Slot slot = Slot::Parse(*SaveKeyOf(*ParseActivityCode(code))).value();
            ASSERT_GE(Globals::save->GetStars(slot.world, slot.road, slot.activity), Globals::StarsForScore(score))
                << result;
        }
        EXPECT_THAT(Log::TakeErrors(), IsEmpty());
    }

    int _pupils = 0;
    std::mt19937 _chance{std::random_device()()};
};

TEST_F(KillTest, OfTheGameWhileItSavesAndUploads) {
    Tablet tablet;
    school.Enrol(tablet.data.Path());
    for (int kill = 0; kill < Kills(); ++kill) {
        StartGame(tablet);
        // Some kills come early, while it recovers from the last and logs in.
        if (kill % 4 != 3) ASSERT_TRUE(tablet.game->Says("shown")) << tablet.game->Output();
        WaitAMoment();
        KillGame(tablet);
    }
    ExpectNothingLost({&tablet, 1});
}

TEST_F(KillTest, OfTheServerWhileItTakesUploads) {
    std::array<Tablet, 3> tablets;
    for (Tablet& tablet : tablets) {
        school.Enrol(tablet.data.Path());
        StartGame(tablet);
        ASSERT_TRUE(tablet.game->Says("shown")) << tablet.game->Output();
    }
    for (int kill = 0; kill < Kills(); ++kill) {
        WaitAMoment();
        school.StartServer();
    }
    for (Tablet& tablet : tablets) KillGame(tablet);
    ExpectNothingLost(tablets);
}

// Dies at the end of the step that would draw the first star.
struct DeathAtTheScoreScreen : Service {
    void OnPhase(Phase phase) override {
        if (phase != Phase::EndOfStep) return;
        const Ref<ScoreScreenGameLogic> screen = Scene::FindFirst<ScoreScreenGameLogic>();
        if (screen && screen->Stars() > 0) std::raise(SIGKILL);
    }
};

TEST(Kill, AsTheScoreScreenOpensLosesNeitherStarsNorResult) {
    const TemporaryFolder data;
    const DriverOptions options{.catalogue = QUIMBOR_CATALOGUE, .dataFolder = data.Path()};
    Process game([&] {
        Driver driver(options);
        TheService<DeathAtTheScoreScreen>();
        driver.Run("open W02R01A01");
        driver.Run("play good");
    });
    ASSERT_EQ(game.ExitStatus(), 128 + SIGKILL) << game.Output();

    Driver driver(options);
    EXPECT_EQ(driver.Run("open W02R01A01")["ok"], true);
    EXPECT_EQ(driver.Run("state")["stars"], 3);
    EXPECT_EQ(AdminSesionKVT::Instance()->WaitingResults().size(), 1u);
}

}  // namespace
}  // namespace quimbor
