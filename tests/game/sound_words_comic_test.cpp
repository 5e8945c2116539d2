/*
 * Plays the comic in which the child drags a sound word onto each panel's picture, and checks
 * judging, scoring, hints and the way it ends. The fixture finds everything through the panel now
 * at rest: its number picks the right word from the table, and the word and drop zone are then
 * looked up inside it. Most tests first wait for an open turn, because between panels there may be
 * none at rest and the lookups would have nothing to work on. A right drop gives two points, even
 * after one wrong try; a second wrong one gives none.
 */
#include "core/utils/objects.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {
namespace {

// Indexed by the panel's number from 0, so the order must follow the panels: on panel 5 the right
// word is the one whose sprite is named "alternativa_clik".
const Strings kRight{"alternativa_bla",       "alternativa_ay",   "alternativa_notas", "alternativa_pregunta",
                     "alternativa_ampolleta", "alternativa_clik", "alternativa_snif",  "alternativa_auch"};

class SoundWordsComicTest : public GameTest {
protected:
    Pupil pupil = Open("W04R01A02");

    int Score() const { return pupil.Activity()->ScoreEncapsulation(); }
    bool Dragging() const { return pupil.Activity()->node->Get<IDragDrop2dTK>()->enable; }

    // The panel that has slid in, and its number from 0.
    Ref<Node> Panel(int* index = nullptr) const {
        // A panel counts only when active and exactly at x 0, so one still sliding is passed over.
        // With none at rest the result is null and index keeps the caller's value.
        const std::vector<Ref<Node>> panels = pupil.At("ComicObject")->Children();
        for (int n = 0; n < std::ssize(panels); ++n) {
            if (panels[n]->Active() && panels[n]->Position().x == 0) {
                if (index) *index = n;
                return panels[n];
            }
        }
        return nullptr;
    }
    Ref<Node> Word(bool right) const {
        int index = 0;
        const Ref<Node> panel = Panel(&index);
        for (int n = 1; n <= 3; ++n) {
            const Ref<Node> option = panel->Child("Opt_" + std::to_string(n));
            // Comparing the match with the flag lets one loop serve both cases: with true it
            // returns the matching option, with false the first of the three that does not match.
            if ((option->Child("Alternativa")->Get<Sprite>()->Name() == kRight.at(index)) == right) return option;
        }
        return nullptr;
    }
    Ref<Node> Sentence() const { return Panel()->Child("FrameImage/Text"); }
    void DropOnPicture(bool right) { pupil.Drag(Word(right), Panel()->Child("DropZone")); }
    void AwaitPlay() { AwaitOpenTurn(pupil, 0, 120); }
};

TEST_F(SoundWordsComicTest, AFirstWrongDropHintsAndKeepsTheFullPoints) {
    AwaitPlay();
    // The clips heard so far are counted here, so that the list below holds only what the wrong
    // drop caused and not the panel's opening.
    const auto heardBefore = pupil.Heard().size();
    DropOnPicture(false);
    ASSERT_FALSE(Dragging());
    // Through the hint and the reading that follows, the sentence takes no tap and nothing can be dragged.
    while (pupil.State() != IBaseGameLogic::GAME) {
        EXPECT_FALSE(Dragging());
        EXPECT_FALSE(Sentence()->Get<Button>()->Enabled());
        pupil.Wait(0.1);
    }
    const Strings heard = [&] {
        Strings keys;
        for (auto clip = pupil.Heard().begin() + static_cast<long>(heardBefore); clip != pupil.Heard().end(); ++clip)
            keys.push_back(clip->key);
        return keys;
    }();
    EXPECT_THAT(heard, testing::ElementsAre(testing::HasSubstr("sfx_bad"), testing::HasSubstr("correcta_bla"),
                                            testing::HasSubstr("comic_1")));
    EXPECT_TRUE(Sentence()->Get<Button>()->Enabled());
    DropOnPicture(true);
    pupil.Wait(8);
    EXPECT_EQ(Score(), 2);
}

TEST_F(SoundWordsComicTest, TappingTheSentenceDuringTheHintNeitherReadsItNorScoresTwice) {
    AwaitPlay();
    DropOnPicture(false);
    // She taps the sentence again and again until play comes back.
    while (pupil.State() != IBaseGameLogic::GAME) {
        // She taps only while no clip is sounding, in the gaps of the hint, where a sentence left
        // enabled would start reading itself.
        if (!Utils::LiveAudios()) pupil.TapAt(Sentence()->Position());
        pupil.Wait(0.05);
    }
    // One reading belongs to the panel's opening and one to the end of the hint; a third would
    // mean that a tap got through.
    EXPECT_EQ(CountHeard(pupil.Heard(), "comic_1"), 2);
    DropOnPicture(true);
    AwaitOpenTurn(pupil, 1, 60);
    EXPECT_EQ(Score(), 2);
    // Starting from -1 makes the check below fail if no panel is at rest, instead of passing on a
    // leftover number.
    int index = -1;
    Panel(&index);
    EXPECT_EQ(index, 1);
}

TEST_F(SoundWordsComicTest, ASecondWrongDropShowsTheAnswerForNoPoints) {
    AwaitPlay();
    DropOnPicture(false);
    AwaitPlay();
    // Panel and word are fetched before the second wrong drop, because the comic then moves on and
    // the same lookups would find the next panel's.
    const Ref<Node> panel = Panel();
    const Ref<Node> right = Word(true);
    DropOnPicture(false);
    pupil.Wait(4);
    EXPECT_TRUE(right->Child("Highlight")->Get<Renderer>()->visible);
    const Ref<Sprite> answer = panel->Child("FrameImage/Respuesta")->Get<Sprite>();
    EXPECT_TRUE(answer->visible);
    EXPECT_EQ(answer->Name(), "correcta_bla");
    AwaitOpenTurn(pupil, 1, 60);
    EXPECT_FALSE(panel->Active());
    EXPECT_EQ(Score(), 0);
}

TEST_F(SoundWordsComicTest, AWordLetGoWhereItLiesSaysItsSoundAndIsNotJudged) {
    AwaitPlay();
    const Ref<Node> wrong = Word(false);
    // Cuts the prefix off the sprite's name: "alternativa_clik" leaves "clik", and the clip is
    // then sought by its first three letters, "cli".
    const std::string sound =
        wrong->Child("Alternativa")->Get<Sprite>()->Name().substr(std::string("alternativa_").size());
    pupil.Tap(wrong);
    pupil.Wait(2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 0);
    EXPECT_GT(CountHeard(pupil.Heard(), sound.substr(0, 3)), 0) << sound;
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    EXPECT_TRUE(Dragging());
}

TEST_F(SoundWordsComicTest, TheExitDialogHoldsTheComic) {
    AwaitPlay();
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    const Vec3 word = Word(true)->Position();
    const Vec3 zone = Panel()->Child("DropZone")->Position();
    pupil.Swipe(word, zone);
    pupil.Wait(3);
    EXPECT_EQ(Score(), 0);
    // The position must match exactly: even a small shift would show that the swipe had taken hold
    // of the word under the dialog.
    EXPECT_EQ(Word(true)->Position(), word);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    ASSERT_EQ(pupil.State(), IBaseGameLogic::GAME);
    DropOnPicture(true);
    pupil.Wait(4);
    EXPECT_EQ(Score(), 2);
}

TEST_F(SoundWordsComicTest, OnlyTheFirstPressOfNextEndsTheComicWhichTheScoreScreenThenCovers) {
    const Player& player = PlayerOf("W04R01A02");
    ASSERT_TRUE(pupil.WaitUntil(
        [&] {
            if (pupil.State() == IBaseGameLogic::GAME) player.turn(pupil);
            return pupil.At("NextButton")->Active();
        },
        400));
    // Eight panels at two points each make 16.
    EXPECT_EQ(Score(), 16);
    const Ref<Node> next = pupil.At("NextButton");
    // The place is kept so that the second tap lands on the same spot whatever has become of the
    // button.
    const Vec3 at = next->Position();
    pupil.TapAt(at);
    pupil.Wait(0.1);
    EXPECT_FALSE(next->Get<Button>()->Enabled());
    pupil.TapAt(at);
    pupil.Wait(3);
    EXPECT_TRUE(pupil.Done());
    EXPECT_EQ(pupil.State(), IBaseGameLogic::END);
    EXPECT_FALSE(pupil.At("ComicObject")->Active());
}

}  // namespace
}  // namespace quimbor
