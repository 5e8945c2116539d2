/*
 * Checks the workers' animation with its replay, and the memory game that pairs each worker's
 * picture with the written name. In the memory game a row of figures mirrors the cards: a shadow
 * stands for a pair still hidden, and it turns into the worker's picture when the pair is found.
 * The tests read progress from those figures, and use the list of heard clips to tell whether a
 * tap was answered. Turns may be taken only in GAME, so the helper that finds a pair returns after
 * that state is back or the activity is done.
 */
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "login/admin_sesion_kvt.h"
#include "players/memory.h"
#include "templates/words/memory_card.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

// The key of the last clip heard.
std::string LastHeard(Pupil& pupil) {
    // Gives an empty key when nothing has been heard yet, as back() needs at least one clip.
    const auto& heard = pupil.Heard();
    return heard.empty() ? "" : heard.back().key;
}

class WorkersAnimationTest : public GameTest {};

// Each replay is a visit of its own, with a start time after the end of the one before.
TEST_F(WorkersAnimationTest, AReplayPlaysAgainInPlaceAndSendsANewResult) {
    Pupil pupil = Open("W06R02A00");
    // The starting place of the camera is kept because the animation moves it, and a replay has to
    // put it back.
    const Vec3 camera = Camera::Main()->node->Position();
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 120));
    // Held by reference, so that the wait for a second result further down watches the same list
    // grow.
    const auto& results = AdminSesionKVT::Instance()->WaitingResults();
    ASSERT_EQ(results.size(), 1u);
    // The result goes out under another name than the W06R02A00 by which the activity was opened.
    EXPECT_EQ(results.front().directorio, "MW04R03A00");
    EXPECT_EQ(results.front().puntaje, "16");
    EXPECT_NE(Camera::Main()->node->Position(), camera);

    const Ref<Animation> animation = pupil.At("IntroAniProfOf")->Get<Animation>();
    pupil.Wait(6);
    pupil.Tap(pupil.At("ScoreScreenLogic")->Child("Replay"));
    EXPECT_TRUE(animation->Playing());
    // A position between 0.15 and 0.25 shows that the animation started over instead of staying at
    // its end.
    EXPECT_NEAR(animation->Position(), 0.2, 0.05);
    EXPECT_EQ(Camera::Main()->node->Position(), camera);

    ASSERT_TRUE(pupil.WaitUntil([&] { return results.size() == 2; }, 120));
    EXPECT_EQ(results.back().puntaje, "16");
    // The second visit may begin at the very moment the first ended, but it must itself last some
    // time.
    EXPECT_GE(results.back().tiempoinicial, results.front().tiempofinal);
    EXPECT_GT(results.back().tiempofinal, results.back().tiempoinicial);
    // Stars are not added up over visits: two plays of 16 points still leave 3.
    EXPECT_EQ(Globals::save->GetStars("06", "02", "00"), 3);
}

class PairTheWorkersTest : public GameTest {
protected:
    Pupil Begin() {
        Pupil pupil = Open("W06R02A01");
        pupil.Wait(0.1);
        pupil.Tap(pupil.At("RectangleSprite/Low"));
        AwaitOpenTurn(pupil, 0, 30);
        return pupil;
    }

    // Returns the figures of all the stages, shown or not, so callers have to check Active()
    // themselves.
    static std::vector<Ref<Node>> Figures(Pupil& pupil) { return pupil.At("Professions")->Children(); }

    // A figure is found when it is shown and its sprite is no longer the shadow, whose name ends
    // in "_sombra". The first check leaves out figures that the current stage does not use.
    static bool Found(const Ref<Node>& figure) {
        return figure->Active() && !figure->Get<Sprite>()->Name().ends_with("_sombra");
    }

    // The worker whose pair she found, once the game waits for the next turn or has ended.
    static Ref<Node> FindAPair(Pupil& pupil) {
        pupil.Wait(0.4);
        // The figures already found are noted before the cards are turned, so that only a newly
        // found one counts. The list is taken afresh in each call, which also suits a new stage
        // with new shadows. If no figure changes within five seconds the result is null, and the
        // callers assert on it.
        std::vector<Ref<Node>> before;
        std::ranges::copy_if(Figures(pupil), std::back_inserter(before), Found);
        TurnACard(pupil);
        TurnACard(pupil);
        Ref<Node> found;
        pupil.WaitUntil(
            [&] {
                for (const Ref<Node>& figure : Figures(pupil)) {
                    if (Found(figure) && std::ranges::find(before, figure) == before.end()) found = figure;
                }
                return found != nullptr;
            },
            5);
        // Done is accepted as well, because no further turn opens after the last pair.
        pupil.WaitUntil([&] { return pupil.Done() || pupil.State() == Activity::GAME; }, 30);
        return found;
    }
};

// Each pair is a worker and a name; accents stay where the name is written and leave the pictures' names.
TEST_F(PairTheWorkersTest, CardsAndShadowsShowTheWorkerAndTheName) {
    Pupil pupil = Begin();
    std::map<std::string, int> pictures, names;
    for (const Ref<MemoryCard>& card : pupil.At("Cards")->GetInEachChild<MemoryCard>()) {
        // Cards that this stage does not use stay inactive and must not enter the counts.
        if (!card->node->Active()) continue;
        const Ref<Node> front = card->Front();
        const std::string key = Utils::NormalizeString(card->word);
        EXPECT_EQ(front->Child("Sprite")->Get<Sprite>()->Name(), key + "_mini");
        EXPECT_EQ(front->Child("Text")->Get<RichText>()->text, card->word);
        // Each card is counted by the side it shows, picture or text. Three pairs give three words
        // in each map, every one with a count of 1, so equal maps mean that each picture has its
        // name.
        ++(front->Child("Sprite")->ActiveSelf() ? pictures : names)[card->word];
        EXPECT_NE(front->Child("Sprite")->ActiveSelf(), front->Child("Text")->ActiveSelf());
    }
    EXPECT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures, names);
    for (const auto& [word, count] : pictures) EXPECT_EQ(count, 1) << word;

    const std::vector<Ref<Node>> figures = Figures(pupil);
    for (int k = 0; k < 3; ++k) {
        const std::string& word =
            Utils::NormalizeString(figures.at(k)->Child("Text")->Get<ISimpleKaraokeTMP>()->Text());
        EXPECT_TRUE(pictures.contains(figures.at(k)->Child("Text")->Get<ISimpleKaraokeTMP>()->Text()));
        EXPECT_EQ(figures.at(k)->Get<Sprite>()->Name(), word + "_sombra");
        EXPECT_TRUE(figures.at(k)->Active());
        // The name stays hidden under a shadow, since it would give the worker away before the
        // pair is found.
        EXPECT_FALSE(figures.at(k)->Child("Text")->Active());
    }
    for (int k = 3; k < 6; ++k) EXPECT_FALSE(figures.at(k)->Active());
}

TEST_F(PairTheWorkersTest, AFoundWorkerReadsTheNameAgainOnlyFromThePicture) {
    Pupil pupil = Begin();
    const Ref<Node> first = FindAPair(pupil);
    ASSERT_TRUE(first);
    const std::string firstKey = first->Get<Sprite>()->Name();
    EXPECT_EQ(LastHeard(pupil), "sounds/words/" + firstKey);
    EXPECT_TRUE(first->Child("Text")->Active());

    // The name under the picture does not answer.
    const size_t heard = pupil.Heard().size();
    pupil.TapAt(first->Child("Text")->Position());
    pupil.Wait(0.2);
    EXPECT_EQ(pupil.Heard().size(), heard);

    pupil.Tap(first);
    pupil.Wait(0.2);
    EXPECT_EQ(LastHeard(pupil), "sounds/words/" + firstKey);
    // The last key was already this worker's clip before the tap, so the live audio is what shows
    // that it sounds again.
    EXPECT_TRUE(Utils::LiveAudios());

    // Another found worker cuts the first reading short.
    const Ref<Node> second = FindAPair(pupil);
    ASSERT_TRUE(second);
    pupil.Tap(first);
    pupil.Wait(0.3);
    // Only 0.3 seconds have passed since the first tap, so the second worker is tapped while the
    // first name is still being read.
    pupil.Tap(second);
    pupil.Wait(0.1);
    EXPECT_EQ(LastHeard(pupil), "sounds/words/" + second->Get<Sprite>()->Name());
}

TEST_F(PairTheWorkersTest, ATapDuringTheShowOfAPairChangesNothing) {
    Pupil pupil = Begin();
    const Ref<Node> first = FindAPair(pupil);
    ASSERT_TRUE(first);
    pupil.Wait(0.4);
    // The cards are turned by hand here because FindAPair would wait until the show is over, and
    // the tap has to fall within it.
    TurnACard(pupil);
    TurnACard(pupil);
    pupil.Wait(0.3);
    // Without this check the taps could fall outside the show and the rest would prove nothing
    // about it.
    ASSERT_EQ(pupil.State(), Activity::SKIP);
    const size_t heard = pupil.Heard().size();
    pupil.TapAt(first->Position());
    pupil.Wait(0.1);
    EXPECT_EQ(pupil.Heard().size(), heard);
    EXPECT_EQ(pupil.State(), Activity::SKIP);
}

// The stages of four and six pairs stand their workers in two columns beside the cards, all on the screen.
TEST_F(PairTheWorkersTest, EveryStageShowsOneWorkerForEachPairAndEndsWithSixteen) {
    Pupil pupil = Begin();
    for (const int pairs : {3, 4, 6}) {
        const auto shown = std::ranges::count_if(Figures(pupil), [](Ref<Node> figure) { return figure->Active(); });
        EXPECT_EQ(shown, pairs);
        // A lost pair stops the test and prints the stage and the pairs found so far: "4 2" means
        // the third pair of the stage with four.
        for (int found = 0; found < pairs; ++found) ASSERT_TRUE(FindAPair(pupil)) << pairs << " " << found;
        // The next stage needs its turn open before its figures are counted. After the six pairs
        // no stage follows, so there is no turn to wait for.
        if (pairs < 6) ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == Activity::GAME; }, 10));
    }
    EXPECT_TRUE(pupil.Done());
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

}  // namespace
}  // namespace quimbor
