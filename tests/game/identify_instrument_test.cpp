#include "templates/words/identify_instrument.h"

#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "players/player.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

// The child hears a melody and taps the instrument that played it, among instruments of other families.
class IdentifyInstrumentTest : public GameTest {
protected:
    static Ref<IdentifyInstrument> Game(Pupil& pupil) { return pupil.Activity<IdentifyInstrument>(); }
    static Ref<Node> AnswerPicture(Pupil& pupil) { return pupil.At("CornerColorButtons/CenterSprites/AnswerSprite"); }

    static void AwaitState(Pupil& pupil, Globals::ACTIVITY_STATES state) {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == state; }, 120)) << NameOf(pupil.State());
    }

    // Through the introduction, to the melody of the first turn heard.
    static void ToTheFirstTurn(Pupil& pupil) {
        AwaitState(pupil, IBaseGameLogic::WAIT_FOR_USER);
        pupil.Tap(pupil.At("IntroNextButton"));
        AwaitState(pupil, IBaseGameLogic::GAME);
    }

    static Ref<Node> Option(Pupil& pupil, bool right) {
        const Ref<IdentifyInstrument> game = Game(pupil);
        for (const Ref<Node>& option : pupil.At("CornerColorButtons/Buttons")->Children()) {
            const bool isRight = game->Options().at(option->SiblingIndex()) == game->CurrentInstrument();
            if (option->Active() && isRight == right) return option->Child("Collider");
        }
        return nullptr;
    }

    // Taps an option and waits until she may answer again, or the Next arrow wakes.
    static void Answer(Pupil& pupil, bool right) {
        pupil.Tap(Option(pupil, right));
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() != IBaseGameLogic::GAME; }, 5));
        ASSERT_TRUE(pupil.WaitUntil([&] { return PlayerOf("W09R01A02").isTurn(pupil); }, 60));
    }

    static void Next(Pupil& pupil) {
        pupil.Tap(pupil.At("CornerColorButtons/CenterSprites/NextButton"));
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || pupil.State() == IBaseGameLogic::GAME; }, 60));
    }

    // Every option once, the answer among them, the others all of another family.
    static void ExpectFairOptions(Pupil& pupil) {
        const Ref<IdentifyInstrument> game = Game(pupil);
        const Strings& options = game->Options();
        ASSERT_EQ(options.size(), 4u);
        EXPECT_EQ(std::set(options.begin(), options.end()).size(), 4u);
        EXPECT_EQ(std::ranges::count(options, game->CurrentInstrument()), 1);
        for (const std::string& option : options) {
            if (option == game->CurrentInstrument()) continue;
            EXPECT_NE(game->InstrumentType(option), game->InstrumentType(game->CurrentInstrument())) << option;
        }
    }
};

TEST_F(IdentifyInstrumentTest, ATurnGivesFourTwoAfterAMissAndNothingAfterTwoWithTheAnswerShown) {
    Pupil pupil = Open("W09R01A02");
    // Before the first turn each instrument of the introduction plays its melody when tapped.
    AwaitState(pupil, IBaseGameLogic::WAIT_FOR_USER);
    pupil.Tap(pupil.At("IntroInstruments/maracas"));
    pupil.Wait(0.2);
    EXPECT_EQ(ToLower(pupil.Heard().back().key), "sounds/world09/road01/activity02/maracassfx");
    EXPECT_EQ(pupil.State(), IBaseGameLogic::WAIT_FOR_USER) << "only the arrow ends the introduction";
    ToTheFirstTurn(pupil);

    ExpectFairOptions(pupil);
    Answer(pupil, true);
    EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 4);
    Next(pupil);

    ExpectFairOptions(pupil);
    Answer(pupil, false);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME) << "a first miss lets her try again";
    EXPECT_EQ(Vec2(AnswerPicture(pupil)->localScale), Vec2(0));
    Answer(pupil, true);
    EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 6);
    Next(pupil);

    // The same wrong option twice is the second miss.
    const Ref<Node> wrong = Option(pupil, false);
    for (int miss = 0; miss < 2; ++miss) {
        pupil.Tap(wrong);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() != IBaseGameLogic::GAME; }, 5));
        ASSERT_TRUE(pupil.WaitUntil([&] { return PlayerOf("W09R01A02").isTurn(pupil); }, 60));
    }
    EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 6);
    EXPECT_EQ(Vec2(AnswerPicture(pupil)->localScale), Vec2(1)) << "the answer grows in the centre";
    Next(pupil);
    EXPECT_EQ(Vec2(AnswerPicture(pupil)->localScale), Vec2(0)) << "and shrinks for the next turn";

    // The menu band takes no answer; the centre plays the melody again, with its notes.
    const std::string asked = Game(pupil)->CurrentInstrument();
    pupil.TapAt({Option(pupil, true)->Position().x, 300});
    pupil.TapAt({-200, -320});
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 6);
    const Ref<Node> notes = pupil.At("CornerColorButtons/MusicNoteParticle0");
    EXPECT_FALSE(notes->Active());
    pupil.TapAt({0, 0});
    pupil.Wait(0.2);
    EXPECT_TRUE(notes->Active());
    EXPECT_EQ(ToLower(pupil.Heard().back().key), ToLower("Sounds/World09/Road01/Activity02/" + asked + "SFX"));

    Answer(pupil, true);
    EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 10);
    Next(pupil);
    EXPECT_TRUE(pupil.Done());
    EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 10);
}

// The guitar stands among the Mapuche instruments only as a wrong option: it is never asked, and the introduction
// neither shows nor plays it. A percussion instrument's other options are the only three of other families.
TEST_F(IdentifyInstrumentTest, TheMapucheGameNeverAsksNorShowsTheGuitar) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        Restart(seed);
        Pupil pupil = Open("W09R03A02");
        const Ref<Node> guitar = pupil.At("IntroInstruments/guitarra");
        const Player& player = PlayerOf("W09R03A02");
        bool guitarShown = false;
        while (!pupil.Done()) {
            guitarShown |= guitar->Active() && guitar->Get<Sprite>()->visible;
            if (pupil.State() == IBaseGameLogic::GAME) {
                const Ref<IdentifyInstrument> game = Game(pupil);
                EXPECT_NE(game->CurrentInstrument(), "guitarra");
                if (game->InstrumentType(game->CurrentInstrument()) == "percution") {
                    const Strings& options = game->Options();
                    EXPECT_EQ(std::set(options.begin(), options.end()),
                              (std::set<std::string>{game->CurrentInstrument(), "pifilca", "trutruca", "guitarra"}));
                }
            }
            if (player.isTurn(pupil)) player.turn(pupil);
            pupil.Wait(0.25);
        }
        EXPECT_FALSE(guitarShown) << "seed " << seed;
        EXPECT_EQ(Game(pupil)->ScoreEncapsulation(), 16);
        for (const HeardClip& clip : pupil.Heard()) EXPECT_FALSE(ToLower(clip.key).ends_with("guitarrasfx")) << seed;
    }
}

}  // namespace
}  // namespace quimbor
