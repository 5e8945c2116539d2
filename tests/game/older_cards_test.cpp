/*
 * Plays two variants of a card-pairing game, in the slots W01R01A04Cards and W01R01A04Cards2,
 * through a simulated child, `Pupil`. A test opens a slot, waits until its turn is open, taps
 * cards or lets the slot's player do so, and then compares the game's state, the sprites and the
 * clips heard. An expression string ties these together: it sits on a card, fills Carta1 or Carta2
 * once the card is turned, and is the key to its voice. Tests that visit several slots, seeds or
 * endings open a new Pupil for each.
 */
#include "templates/words/older_cards.h"

#include "drive/scene_report.h"
#include "engine/audio/audio_clip.h"
#include "game/game_fixture.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

// The child's voice of each card of the second variant.
const StringMap kVoices = {{"carta_aburrida", "nina_aburrida"},     {"carta_asco", "nino_asco"},
                           {"carta_durmiendo", "nino_durmiendo"},   {"carta_risa", "nino_riendo"},
                           {"carta_sorprendida", "nino_asombrado"}, {"carta_llorando", "nina_llorando"},
                           {"carta_asustada", "nino_asustado"},     {"carta_enojada", "nina_enojada"}};

// The helpers are static and take the Pupil as an argument, because the tests open their own and
// some open several in a row.
class OlderCardsTest : public GameTest {
protected:
    static Ref<OlderCardGame> Game(Pupil& pupil) { return pupil.Activity<OlderCardGame>(); }

    // Until the game runs and its cards answer.
    static void AwaitCards(Pupil& pupil) {
        // An open turn alone is not enough: the cards may start answering a little later, so up to
        // two more seconds are allowed for the first touchable one. Helpers such as Mismatched
        // read the front of that list and need it filled.
        AwaitOpenTurn(pupil);
        ASSERT_TRUE(pupil.WaitUntil([&] { return !FaceDown(pupil).empty(); }, 2));
    }

    // Being touchable stands for lying face down. The list is a filtered copy in the board's
    // order, taken at the moment of the call, so it has to be asked for again after a tap.
    static std::vector<Ref<Node>> FaceDown(Pupil& pupil) {
        std::vector<Ref<Node>> cards = Game(pupil)->Cartas();
        std::erase_if(cards, [](Ref<Node> card) { return !IsTouchable(*card); });
        return cards;
    }

    static const std::string& ExpressionOn(Ref<Node> card) {
        return card->Get<cards::seleccionarCarta>()->expression();
    }

    // Two face-down cards whose expressions differ.
    static std::pair<Ref<Node>, Ref<Node>> Mismatched(Pupil& pupil) {
        // The first face-down card is paired with the next one that shows something else. If its
        // twin happens to lie second, the twin is skipped and the third card is taken. Both
        // dereferences need a filled list with at least two expressions, so AwaitCards comes
        // first.
        const std::vector<Ref<Node>> cards = FaceDown(pupil);
        const auto other = std::ranges::find_if(
            cards, [&](Ref<Node> card) { return ExpressionOn(card) != ExpressionOn(cards.front()); });
        return {cards.front(), *other};
    }
};

TEST_F(OlderCardsTest, EachExpressionLiesOnExactlyTwoCards) {
    for (const std::string slot : {"W01R01A04Cards", "W01R01A04Cards2"}) {
        for (const unsigned seed : {1u, 2u, 3u}) {
            // Another seed means another deal, so the rule is tried on three deals of each
            // variant.
            Restart(seed);
            Pupil pupil = Open(slot);
            std::map<std::string, int> count;
            for (const Ref<Node>& card : Game(pupil)->Cartas()) ++count[ExpressionOn(card)];
            // Has to come before the loop below, whose count[name] would insert a missing name
            // with 0 and so change the size. Eight names with two cards each make a board of
            // sixteen.
            ASSERT_EQ(count.size(), 8) << slot;
            for (const std::string& name : Game(pupil)->Cards()) EXPECT_EQ(count[name], 2) << slot << " " << name;
        }
    }
}

// The first variant needs its scene to call the instruction and the pointing; without them it would never begin.
TEST_F(OlderCardsTest, TheFirstGameBeginsAfterItsSceneHasReadTheInstruction) {
    Pupil pupil = Open("W01R01A04Cards");
    AwaitOpenTurn(pupil);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity04cards/instruccion"), 1);
    EXPECT_TRUE(IsVisible(*pupil.At("instruccionMemorice")));
    EXPECT_FALSE(IsVisible(*pupil.At("quimbor/manga_izquierda2")));
    // Read as soon as the turn opens: the clock may have lost at most half a second of its 90, so
    // a longer wait above this line would make it fail.
    EXPECT_NEAR(Game(pupil)->TimeLeft(), 90, 0.5);
    EXPECT_TRUE(pupil.WaitUntil([&] { return !IsVisible(*pupil.At("quimbor/cuerpo")); }, 3));
}

// Each clip is loaded before the cards can be turned, so that every card says its own expression.
TEST_F(OlderCardsTest, EveryCardOfTheSecondGameSaysItsExpression) {
    Pupil pupil = Open("W01R01A04Cards2");
    AwaitCards(pupil);
    for (const std::string& card : Game(pupil)->Cards()) EXPECT_TRUE(Game(pupil)->ExpressionClip(card)) << card;

    const auto [first, second] = Mismatched(pupil);
    // The two expressions differ, so each voice is expected exactly once. Two equal cards would
    // make the count 2. The lookup with at() throws for an expression that has no row in kVoices.
    for (const Ref<Node>& card : {first, second}) {
        pupil.Tap(card);
        EXPECT_EQ(CountHeard(pupil.Heard(), kVoices.at(ExpressionOn(card))), 1) << ExpressionOn(card);
    }
}

TEST_F(OlderCardsTest, AMismatchedPairLocksTheBoardAndTurnsBackAfterThreeSeconds) {
    // Pairs each slot with the clip that its cards show while they lie face down.
    for (const auto& [slot, back] :
         StringMap{{"W01R01A04Cards", "carta_quimbor_azul"}, {"W01R01A04Cards2", "carta_verde"}}) {
        Pupil pupil = Open(slot);
        AwaitCards(pupil);
        const auto [first, second] = Mismatched(pupil);
        pupil.Tap(first);
        pupil.Tap(second);
        // Picked after both taps, so that it is a card still waiting to be turned. Its tap must
        // leave Carta2 on the second card's expression and its own sprite on the back.
        const Ref<Node> third = FaceDown(pupil).front();
        pupil.Tap(third);
        EXPECT_EQ(Game(pupil)->Carta2(), ExpressionOn(second)) << slot;
        EXPECT_EQ(third->Get<SpriteAnimator>()->ClipName(), back) << slot;

        // Three seconds for the mismatch plus a small margin. Afterwards both choices must be
        // forgotten, and one more tap on the first card has to fill Carta1 again, which shows that
        // the board takes moves and does not just look reset.
        pupil.Wait(3.2);
        EXPECT_TRUE(Game(pupil)->Carta1().empty() && Game(pupil)->Carta2().empty()) << slot;
        EXPECT_TRUE(IsTouchable(*first) && IsTouchable(*second)) << slot;
        EXPECT_EQ(first->Get<SpriteAnimator>()->ClipName(), back) << slot;
        pupil.Tap(first);
        EXPECT_EQ(Game(pupil)->Carta1(), ExpressionOn(first)) << slot;
    }
}

// Neither game has a score screen or saves stars: each ends with its mascot's word, and the child leaves by the home
// button.
TEST_F(OlderCardsTest, EachGameEndsWithItsOwnWordForAFullBoardAndForTheClock) {
    // One way to finish a slot. `heard` must sound exactly once and `unheard` not at all; an empty
    // one is not checked.
    struct Ending {
        std::string slot;
        Pupil::Skill skill;
        int score;
        std::string heard, unheard;
    };
    const std::vector<Ending> endings = {
        {"W01R01A04Cards", Pupil::Skill::Good, 16, "", "quib_bad_outro"},
        {"W01R01A04Cards", Pupil::Skill::Bad, 0, "quib_bad_outro", ""},
        {"W01R01A04Cards2", Pupil::Skill::Good, 16, "quib_next_challenge", "quib_bad_outro"},
        {"W01R01A04Cards2", Pupil::Skill::Bad, 0, "quib_bad_outro", "quib_you_did_it"},
    };
    for (const Ending& ending : endings) {
        Restart();
        Pupil pupil = Open(ending.slot, ending.skill);
        const Player& player = PlayerOf(ending.slot);
        // The player moves only while the state is GAME; in other states the wait just lets time
        // pass. The limit of 200 seconds has to outlast the game's clock, since the bad player's
        // game is over only when that has run out.
        ASSERT_TRUE(pupil.WaitUntil(
            [&] {
                if (pupil.State() == Activity::GAME) player.turn(pupil);
                return pupil.State() == Activity::END;
            },
            200))
            << ending.slot;
        const Ref<OlderCardGame> game = Game(pupil);
        // The variants keep their points in different places: the second reports them through
        // ScoreEncapsulation, the first through the Points of cards::GameLogic.
        const int score =
            ending.slot.ends_with('2') ? game->ScoreEncapsulation() : pupil.Activity<cards::GameLogic>()->Points();
        EXPECT_EQ(score, ending.score) << ending.slot;
        if (ending.skill == Pupil::Skill::Bad) EXPECT_LE(game->TimeLeft(), 0) << ending.slot;
        // Gives the mascot time to speak. Counting right at END could miss the closing word, or
        // pass the check for the unwanted one too early.
        pupil.Wait(8);
        if (!ending.heard.empty()) EXPECT_EQ(CountHeard(pupil.Heard(), ending.heard), 1) << ending.slot;
        if (!ending.unheard.empty()) EXPECT_EQ(CountHeard(pupil.Heard(), ending.unheard), 0) << ending.slot;
        EXPECT_TRUE(IsVisible(*pupil.At("quimbor/cuerpo"))) << ending.slot;
        EXPECT_FALSE(pupil.Done()) << ending.slot;
        EXPECT_FALSE(Scene::Get("ScoreScreenLogic")->Get<ScoreScreenGameLogic>()->ScoreComplete());

        // The game has ended but is not yet left, so the player gets one more turn, in which it
        // goes out. Only then may Done be true.
        player.turn(pupil);
        pupil.Wait(2);
        EXPECT_TRUE(pupil.Done()) << ending.slot;
        // Dropping the first seven characters leaves the activity's part of the slot:
        // "W01R01A04Cards2" becomes "04Cards2". Zero or a negative number both count as no stars
        // saved.
        EXPECT_LE(Globals::save->GetStars("01", "01", ending.slot.substr(7)), 0) << ending.slot;
    }
}

// The last card's voice and the chime are heard out before the mascot praises.
TEST_F(OlderCardsTest, TheSecondGamesPraiseWaitsForTheLastCard) {
    Pupil pupil = Open("W01R01A04Cards2");
    const Player& player = PlayerOf("W01R01A04Cards2");
    ASSERT_TRUE(pupil.WaitUntil(
        [&] {
            if (pupil.State() == Activity::GAME) player.turn(pupil);
            return pupil.State() == Activity::END;
        },
        200));
    pupil.Wait(8);
    const std::vector<HeardClip>& heard = pupil.Heard();
    const auto praise =
        std::ranges::find_if(heard, [](const HeardClip& clip) { return clip.key.ends_with("quib_you_did_it"); });
    // Stops the test if the praise was not heard, because the loop below runs up to it and reads
    // its time.
    ASSERT_NE(praise, heard.end());
    for (auto clip = heard.begin(); clip != praise; ++clip) {
        // Start plus length gives the moment at which a clip ends. One that starts at 40 s and
        // lasts 1.2 s ends at 41.2 s, so the praise may begin at 41.15 s at the earliest. Every
        // clip before the praise is held to this, not just the last card's.
        EXPECT_LE(clip->time + Assets::Load<AudioClip>(clip->key)->Length(), praise->time + 0.05) << clip->key;
    }
}

// A press during the second game's intro silences and hides the mascot and frees the cards; the game still begins.
TEST_F(OlderCardsTest, APressDuringTheSecondIntroSendsTheMascotAway) {
    Pupil pupil = Open("W01R01A04Cards2");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == Activity::INTRO; }, 10));
    pupil.TapAt({0, -330});
    EXPECT_FALSE(IsVisible(*pupil.At("quimbor/cuerpo")));
    EXPECT_EQ(pupil.At("quimbor/boca")->Get<SpriteAnimator>()->ClipName(), "callado");
    EXPECT_FALSE(FaceDown(pupil).empty());
    AwaitOpenTurn(pupil, 0, 15);
    // Looked at again once the turn is open: the intro that the press broke off must not bring
    // these parts of the mascot back later.
    EXPECT_FALSE(IsVisible(*pupil.At("quimbor/manga_izquierda")));
    EXPECT_FALSE(IsVisible(*pupil.At("quimbor/manga_izquierda2")));
}

}  // namespace
}  // namespace quimbor
