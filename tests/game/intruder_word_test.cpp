/*
 * Plays W05R01A02 as a simulated child who drags one of four words into the box, and checks the
 * points, sounds and positions that follow. The basket carries the key of the odd word, so the
 * helpers find a right or a wrong answer by comparing keys, whatever group was drawn. A drop
 * counts only in an open turn, so the tests that answer wait with AwaitOpenTurn first. A turn
 * gives 2 points for a right first drop, 1 after one wrong drop and 0 after two.
 */
#include "core/components/game_object_table.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "worlds/world05/road01/a02_intruder_word.h"

namespace quimbor {
namespace {

class IntruderWord : public GameTest {
protected:
    static Ref<W05R01A02> Activity(const Pupil& pupil) { return pupil.Activity<W05R01A02>(); }
    // The key ties a word to the basket and to its clips: AWord compares it, and other tests build
    // the expected sound names from it.
    static std::string KeyOf(Ref<Node> node) { return node->Get<GameObjectTable>()->audioPieza; }
    static Ref<Node> Word(const Pupil& pupil, int n) { return pupil.At("IntruderWordObject/Word" + std::to_string(n)); }

    // The odd one out, or else a word that belongs.
    static Ref<Node> AWord(const Pupil& pupil, bool intruder) {
        // Returns the first match from Word1 to Word4. With `intruder` false that is Word1, unless
        // Word1 is the odd one, and then Word2.
        for (int n = 1; n <= 4; ++n) {
            if ((KeyOf(Word(pupil, n)) == KeyOf(pupil.At("Basket"))) == intruder) return Word(pupil, n);
        }
        return nullptr;
    }

    static void DropInTheBox(Pupil& pupil, bool intruder) {
        pupil.Drag(AWord(pupil, intruder), pupil.At("Basket"));
        // The score and the last clip are read right after this call, so the drop needs a moment
        // to take effect.
        pupil.Wait(0.1);
    }

    // The game whose group is shown now.
    static int ShownGame(const Pupil& pupil) {
        // Finds the index by comparing the words on show with each row of a newly built table. It
        // works only while no two rows are equal and the activity keeps the words of a row in
        // their order.
        const RPW05R01A02 table;
        for (int game = 0; game < RPW05R01A02::kGames; ++game) {
            if (table.wordMatrix.at(game) == Activity(pupil)->CurrentWords()) return game;
        }
        return -1;
    }
};

TEST_F(IntruderWord, KeysDropAccentsAndATurnShortensLongNames) {
    struct Case {
        std::string word;
        bool shortened;
        std::string key;
    };
    // With the flag set, the name is also cut at its first space: "furgón de carabineros" becomes
    // "furgon", but without the flag "furgon de carabineros". A single word such as "avión" loses
    // only its accent.
    for (const Case& c : std::vector<Case>{{"algodón", true, "algodon"},
                                           {"títeres", true, "titeres"},
                                           {"avión", false, "avion"},
                                           {"furgón de carabineros", true, "furgon"},
                                           {"carro bomba", true, "carro"},
                                           {"walkie talkie", true, "walkie"},
                                           {"furgón de carabineros", false, "furgon de carabineros"}}) {
        EXPECT_EQ(RPW05R01A02::KeyOf(c.word, c.shortened), c.key) << c.word;
    }
    const RPW05R01A02 table;
    // Order and accents count in this comparison: the table holds the names as written, not their
    // keys.
    const Strings intruders{"hombre", "zapato", "pizarra", "flor",       "macetero",
                            "moto",   "estufa", "títeres", "zapatillas", "teléfono"};
    EXPECT_EQ(table.intruderWords, intruders);
}

// Game 0 is played only when it is drawn first, and then the game drawn second is not; otherwise the other eight are
// played in the order drawn.
TEST_F(IntruderWord, EightGamesArePlayedAndGameZeroOnlyWhenDrawnFirst) {
    bool zeroFirst = false, zeroLater = false;
    // Tries seeds until both cases have been played, 39 at most; the check after the loop fails if
    // one of them never came up.
    for (unsigned seed = 1; !(zeroFirst && zeroLater) && seed < 40; ++seed) {
        Restart(seed);
        Pupil pupil = Open("W05R01A02");
        const std::vector<int> drawn = Activity(pupil)->AvailableGames();
        // A case already covered is skipped, since playing a whole game again would prove nothing
        // new.
        if (drawn.front() == 0 ? zeroFirst : zeroLater) continue;
        (drawn.front() == 0 ? zeroFirst : zeroLater) = true;
        std::vector<int> expected = drawn;
        // Removes the one game that is not played. A draw starting 0, 5, 3 loses the 5 at index 1;
        // a draw starting 5, 0, 3 loses the 0, wherever it stands.
        expected.erase(expected.begin() + (drawn.front() == 0 ? 1 : std::ranges::find(drawn, 0) - drawn.begin()));
        std::vector<int> played;
        while (!pupil.Done()) {
            AwaitOpenTurn(pupil);
            played.push_back(ShownGame(pupil));
            DropInTheBox(pupil, true);
            // The state is still GAME just after the drop, so the test must first see it leave.
            // Without this wait the next one would end at once and the same group would be
            // recorded twice.
            pupil.WaitUntil([&] { return pupil.State() != IBaseGameLogic::GAME || pupil.Done(); }, 5);
            pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 60);
        }
        EXPECT_EQ(played, expected) << "seed " << seed;
        // Eight turns right at the first drop: 8 x 2 = 16.
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
        EXPECT_EQ(CountHeard(pupil.Heard(), "quiboutro"), 2);
    }
    EXPECT_TRUE(zeroFirst && zeroLater);
}

TEST_F(IntruderWord, OneWrongDropLeavesOnePointAndNoClosing) {
    Pupil pupil = Open("W05R01A02");
    AwaitOpenTurn(pupil);
    DropInTheBox(pupil, false);
    EXPECT_EQ(pupil.Heard().back().key, "sounds/generals/sfx_bad");
    AwaitOpenTurn(pupil, 0.5);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity02/error1"), 1);
    DropInTheBox(pupil, true);
    // Read before the game goes on, so this is the score of the first turn alone.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
    pupil.PlayToTheEnd();
    // The other seven turns are played without a miss: 1 + 7 x 2 = 15. That single miss is enough
    // to keep the quiboutro clips from being heard.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 15);
    EXPECT_EQ(CountHeard(pupil.Heard(), "quiboutro"), 0);
}

// After two wrong drops the cross blinks on the odd one out, which vanishes; the other three are read, and why.
TEST_F(IntruderWord, TwoWrongDropsShowTheOddOneOutForNoPoints) {
    Pupil pupil = Open("W05R01A02");
    AwaitOpenTurn(pupil);
    // Key and node are taken now because the basket and the words belong to the next group once
    // the following turn opens.
    const std::string intruder = KeyOf(pupil.At("Basket"));
    const Ref<Node> odd = AWord(pupil, true);
    const Ref<Node> cross = pupil.At("IntruderWordObject/_Cross");
    DropInTheBox(pupil, false);
    AwaitOpenTurn(pupil, 0.5);
    DropInTheBox(pupil, false);
    std::set<std::string> frames;
    // Samples every 0.1 seconds, for 4 seconds at most, and stops once two different frames were
    // seen. Only samples with the cross exactly over the odd word count; depth is ignored.
    for (int step = 0; step < 40 && frames.size() < 2; ++step) {
        pupil.Wait(0.1);
        if (Vec2(cross->Position()) == Vec2(odd->Position())) frames.insert(cross->Get<Sprite>()->Name());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"s_cross1", "s_cross2"}));
    AwaitOpenTurn(pupil);
    const std::vector<HeardClip>& heard = pupil.Heard();
    const auto solution =
        std::ranges::find(heard, "sounds/world05/road01/activity02/" + intruder + "solution", &HeardClip::key);
    // The loop below steps back from this clip, so the test must stop here if it was not heard.
    ASSERT_NE(solution, heard.end());
    // The three that belong are read just before it.
    for (int back = 1; back <= 3; ++back) EXPECT_NE((solution - back)->key.find("/p_"), std::string::npos);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

TEST_F(IntruderWord, AWordLetGoOverNothingFliesBackAndCostsNothing) {
    Pupil pupil = Open("W05R01A02");
    AwaitOpenTurn(pupil);
    const Ref<Node> word = AWord(pupil, true);
    const Vec3 home = word->Position();
    pupil.Drag(word, Vec2(0, 150));
    // Gives the word time to fly home; the position is then compared exactly, depth included.
    pupil.Wait(0.7);
    EXPECT_EQ(word->Position(), home);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);
    DropInTheBox(pupil, true);
    // Full points show that the stray drop was not counted as a miss, which would have left 1.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

TEST_F(IntruderWord, ATapOnANameReadsItsWordAgain) {
    Pupil pupil = Open("W05R01A02");
    AwaitOpenTurn(pupil);
    const Ref<Node> word = Word(pupil, 3);
    pupil.Tap(word->Child("TextLabel"));
    pupil.Wait(0.1);
    EXPECT_EQ(pupil.Heard().back().key, "sounds/world05/road01/activity02/p_" + KeyOf(word));
    // Nothing else may be done until the word has been heard.
    const Ref<IMenuBar> bar = pupil.Activity()->MenuBarGetter();
    // The bar's Quib button is off while the word is read, and on again once it has been heard.
    EXPECT_FALSE(bar->QuibButtonState());
    const Vec3 home = AWord(pupil, true)->Position();
    pupil.Drag(AWord(pupil, true), pupil.At("Basket"));
    // The right word was dragged to the basket and still stands at home, so the drag was refused,
    // not judged.
    EXPECT_EQ(AWord(pupil, true)->Position(), home);
    pupil.Wait(2);
    EXPECT_TRUE(bar->QuibButtonState());
    DropInTheBox(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

// A word in the hand passes in front of the others, and settles back at home at its own depth.
TEST_F(IntruderWord, ADraggedWordRisesWholeAndSettlesBack) {
    Pupil pupil = Open("W05R01A02");
    AwaitOpenTurn(pupil);
    const Ref<Node> word = AWord(pupil, false);
    // The comparison needs a second word, so Word2 stands in when the dragged one is Word1.
    const Ref<Node> other = word == Word(pupil, 1) ? Word(pupil, 2) : Word(pupil, 1);
    const int rest = word->Get<Sprite>()->order;
    const Vec3 home = word->Position();
    pupil.Press(Vec2(home));
    for (float step = 0.1f; step <= 1; step += 0.1f) pupil.Move(Vec2(home) + Vec2(0, 60) * step);
    pupil.Wait(0.3);
    // Must be read while the word is still held, since letting go brings the old order back.
    EXPECT_GT(word->Get<Sprite>()->order, other->Child("Obj")->Get<Sprite>()->order);
    pupil.Release();
    pupil.Wait(0.7);
    EXPECT_EQ(word->Position(), home);
    EXPECT_EQ(word->Get<Sprite>()->order, rest);
}

// While Quimbor solves the example, the box is hidden and nothing can be dragged or tapped.
TEST_F(IntruderWord, TheExampleTakesNoInput) {
    Pupil pupil = Open("W05R01A02");
    pupil.Wait(4);
    EXPECT_FALSE(pupil.At("Basket")->Get<Renderer>()->visible);
    const Ref<Node> word = Word(pupil, 2);
    const Vec3 home = word->Position();
    pupil.Drag(word, Vec2(0, -236));
    EXPECT_EQ(word->Position(), home);
    // Counted after the refused drag, so the comparison below concerns the tap on the name alone.
    const size_t heard = pupil.Heard().size();
    pupil.TapAt(Vec2(word->Child("TextLabel")->Position()));
    pupil.Wait(0.1);
    EXPECT_EQ(pupil.Heard().size(), heard);
}

// The exit dialog holds the game still: neither a drop in the box nor a tap on a name reaches it.
TEST_F(IntruderWord, NothingUnderTheExitDialogAnswers) {
    Pupil pupil = Open("W05R01A02");
    AwaitOpenTurn(pupil);
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(0.5);
    const Ref<Node> odd = AWord(pupil, true);
    const Vec3 home = odd->Position();
    const size_t heard = pupil.Heard().size();
    const Vec2 box(pupil.At("Basket")->Position());
    // The gesture is spelled out from press to release, with both ends read beforehand, so it does
    // not depend on the word following the pointer.
    pupil.Press(Vec2(home));
    for (float step = 0.1f; step <= 1; step += 0.1f) pupil.Move(glm::mix(Vec2(home), box, step));
    pupil.Release();
    pupil.TapAt(Vec2(Word(pupil, 1)->Child("TextLabel")->Position()));
    pupil.Wait(1);
    EXPECT_EQ(odd->Position(), home);
    // An unchanged count rules out both the name being read and the sound of a wrong drop.
    EXPECT_EQ(pupil.Heard().size(), heard);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);

    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(0.5);
    // The same turn goes on after the dialog closes and still gives its full 2 points.
    DropInTheBox(pupil, true);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

}  // namespace
}  // namespace quimbor
