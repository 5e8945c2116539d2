#include "game/game_fixture.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {
namespace {

using Skill = Pupil::Skill;

std::vector<std::string> SlotNames() {
    std::vector<std::string> names;
    for (const Slot& slot : ActivityRegistry::Slots()) names.push_back(slot.Name());
    return names;
}

class EveryActivity : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    const Player& player = PlayerOf(GetParam());

    Pupil Begin(Skill skill, unsigned seed) {
        Restart(seed);
        return Open(GetParam(), skill);
    }

    // The scores of the results that wait to be sent. The letter modes' results, whose codes are longer, are left out.
    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        for (const auto& result : AdminSesionKVT::Instance()->WaitingResults()) {
            if (result.directorio.find('P') == std::string::npos)
                results.push_back(result.directorio + " " + result.puntaje);
        }
        return results;
    }

    void ExpectEnding(Pupil& pupil, std::optional<int> score) {
        if (!score) {
            EXPECT_TRUE(pupil.Done());
            EXPECT_THAT(Results(), testing::IsEmpty());
            return;
        }
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), *score);
        // Long enough for a second ending to show itself.
        pupil.Wait(20);
        const Slot slot = *Slot::Parse(GetParam());
        EXPECT_EQ(Globals::save->GetStars(slot.world, slot.road, slot.activity), Globals::StarsForScore(*score));
        const auto code = CodeOfSlot(GetParam());
        EXPECT_EQ(Results(), code ? Strings{fmt::format("{} {}", NameOf(*code), *score)} : Strings{});
    }
};

TEST_P(EveryActivity, AGoodPupilGetsTheBestScore) {
    Pupil pupil = Begin(Skill::Good, 1);
    pupil.PlayToTheEnd();
    ExpectEnding(pupil, player.best);
}

TEST_P(EveryActivity, ABadPupilGetsTheWorstScore) {
    Pupil pupil = Begin(Skill::Bad, 2);
    pupil.PlayToTheEnd();
    ExpectEnding(pupil, player.worst);
}

TEST_P(EveryActivity, TheExitDialogAndThePawChangeNothing) {
    Pupil pupil = Begin(Skill::Good, 3);
    pupil.Fidget(3);
    pupil.PlayToTheEnd();
    ExpectEnding(pupil, player.best);
}

TEST_P(EveryActivity, ItCanBeFinishedAfterRandomInput) {
    Pupil pupil = Begin(Skill::Good, 4);
    pupil.Scribble(70, 4);
    pupil.PlayToTheEnd();
    const std::optional<int> score = player.best ? std::optional(pupil.Activity()->ScoreEncapsulation()) : std::nullopt;
    // What random taps did can cost no more than every mistake, and a good ending earns no more than the best.
    if (score) EXPECT_THAT(*score, testing::AllOf(testing::Ge(*player.worst), testing::Le(*player.best)));
    ExpectEnding(pupil, score);
}

INSTANTIATE_TEST_SUITE_P(Slots, EveryActivity, testing::ValuesIn(SlotNames()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace quimbor
