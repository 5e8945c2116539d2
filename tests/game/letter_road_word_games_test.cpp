/*
 * Plays the syllable and label drags of six W03R03 slots with simulated fingers, then checks the
 * score, the clips heard, the texts shown and where nodes lie. Everything goes through one shared
 * driver: a Pupil refuses to drag what is switched off, while calls made straight on the driver
 * put a finger down regardless, which is how input at the wrong moment is tried. Answer plays one
 * turn through a short-lived Pupil of the wanted skill, so a test can mix good and bad answers
 * while its own Pupil keeps reading the same activity. The right syllable can be looked up only
 * once an exercise has chosen its picture.
 */
#include "core/components/game_object_table.h"
#include "core/utils/text.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "game/menu_navigation.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using testing::EndsWith;

// The syllable drags and the label games of the letters road.
class LetterRoadWordGames : public GameTest {
protected:
    // One answer of a good or a bad pupil, and the wait for the next turn.
    void Answer(Pupil::Skill skill) {
        // This Pupil lives for one answer only. It acts on the same driver, and so on the same
        // running activity, as the Pupil that the test holds.
        Pupil pupil(*driver, skill);
        AwaitOpenTurn(pupil);
        PlayerOf(Slot::Current().Name()).turn(pupil);
        pupil.Wait(0.1);
    }

    static Vec2 OnScreen(Ref<Node> node) { return Camera::Main()->WorldToScreen(node->Position()); }

    // A finger's drag that the pupil would refuse, on something that is switched off.
    void DragAnyway(Ref<Node> from, Ref<Node> to) { driver->Drag(OnScreen(from), OnScreen(to), 0.6); }

    // A label or a key without accents or the cursive hand's marks.
    static std::string Plain(std::string text) {
        // The marks go first, then the accents, so that a label's text and a key from the table
        // compare equal when they name the same word.
        std::erase(text, '_');
        return Utils::NormalizeString(text);
    }

    static long Heard(const Pupil& pupil, std::string_view part) { return CountHeard(pupil.Heard(), part); }

    // The chosen picture's sprite is named after its word, so the right option is the one whose
    // name begins that word: for "lapiz", an option named "la". Returns an empty Ref when no
    // option fits.
    static Ref<Node> RightSyllable(const Pupil& pupil) {
        const std::string word = pupil.At("SceneGroup/ObjectSelected")->Get<Sprite>()->Name();
        for (const Ref<Node>& option : pupil.At("SceneGroup/TextsDrag")->Children()) {
            if (word.starts_with(option->name)) return option;
        }
        return {};
    }
};

// The piece that the child drags (a syllable: the first of them), and where it goes.
const std::tuple<std::string, std::string, std::string> kGames[] = {
    {"W03R03A02M", "SceneGroup/TextsDrag", "SceneGroup/DropSyllable"},
    {"W03R03A06", "SceneGroup/TextsDrag", "SceneGroup/DropSyllable"},
    {"W03R03A10", "SceneGroup/TextsDrag", "SceneGroup/DropSyllable"},
    {"W03R03A03M", "ArrastraPalabra/Pieza_drag", "ArrastraPalabra/Cuadro1"},
    {"W03R03A07", "ArrastraPalabra/Pieza_drag", "ArrastraPalabra/Cuadro2"},
    {"W03R03A11", "ArrastraPalabra/Pieza_drag", "ArrastraPalabra/Cuadro3"},
};

TEST_F(LetterRoadWordGames, EachOpensFromItsStopOnTheRoad) {
    MenuNavigation menus{*driver};
    for (const std::string slot : {"W03R03A06", "W03R03A07", "W03R03A10", "W03R03A11"}) {
        // Each round starts again from the W03 screen, because the slot opened in the round before
        // has replaced it.
        Do("open W03");
        menus.TapSlot(slot);
        const Pupil pupil(*driver, Pupil::Skill::Good);
        EXPECT_EQ(Slot::Current().Name(), slot);
        EXPECT_EQ(pupil.Activity()->node->name, slot);
    }
}

TEST_F(LetterRoadWordGames, TheExitDialogCancelledInTheIntroLeavesNothingToDrag) {
    for (const auto& [slot, piecePath, place] : kGames) {
        Pupil pupil = Open(slot);
        Ref<Node> piece = pupil.At(piecePath);
        // For the syllable games the path leads to the group of options, so its first child stands
        // in as the piece; a label is already the piece itself.
        if (piece->name == "TextsDrag") piece = piece->Child(0);
        pupil.Wait(1.5);
        pupil.Tap(pupil.At("MapButton"));
        pupil.Wait(0.5);
        // The second tap on the map button goes straight through the driver, since the dialog is
        // open by now. It must not disturb the dialog, which is still there to be cancelled on the
        // next line.
        driver->Tap(OnScreen(pupil.At("MapButton")));
        pupil.Tap(pupil.At("CancelBttn"));
        pupil.Wait(0.5);
        ASSERT_EQ(pupil.State(), INTRO) << slot;

        // The position is compared exactly after the drag and a further 1.5 seconds, so a piece
        // that moved and had not come back home would also fail.
        const Vec3 home = piece->Position();
        DragAnyway(piece, pupil.At(place));
        pupil.Wait(1.5);
        EXPECT_EQ(piece->Position(), home) << slot;
        EXPECT_EQ(Heard(pupil, "sfx_"), 0) << slot;
        EXPECT_EQ(pupil.State(), INTRO) << slot;
    }
}

TEST_F(LetterRoadWordGames, ABadPupilHearsEverySentenceWhole) {
    for (const auto& [slot, piece, place] : kGames) {
        Pupil pupil = Open(slot, Pupil::Skill::Bad);
        pupil.PlayToTheEnd();
        EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty()) << slot;
    }
}

TEST_F(LetterRoadWordGames, AMissCostsItsPenaltyAndTheRightDropGivesWhatIsLeft) {
    // Slot, misses before the right drop, points expected. In W03R03A06 a first-time answer gives
    // 2 and a miss takes 1, leaving 1; in W03R03A03M it gives 4 and a miss takes 2, leaving 2.
    const std::tuple<std::string, int, int> cases[] = {
        {"W03R03A06", 0, 2}, {"W03R03A06", 1, 1}, {"W03R03A07", 1, 1}, {"W03R03A03M", 0, 4}, {"W03R03A03M", 1, 2}};
    for (const auto& [slot, misses, points] : cases) {
        Pupil pupil = Open(slot);
        for (int miss = 0; miss < misses; ++miss) Answer(Pupil::Skill::Bad);
        Answer(Pupil::Skill::Good);
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), points) << slot << " after " << misses;
    }
}

// A tap on the picture during the praise says the word, and lets no second drop score again.
TEST_F(LetterRoadWordGames, APictureTapDuringTheFeedbackOpensNoSecondDrop) {
    Pupil pupil = Open("W03R03A06");
    AwaitOpenTurn(pupil);
    // Looked up before the turn is played, so that the later drag takes hold of the very syllable
    // that was right in this exercise.
    const Ref<Node> right = RightSyllable(pupil);
    PlayerOf("W03R03A06").turn(pupil);
    pupil.Wait(0.2);
    driver->Tap(OnScreen(pupil.At("SceneGroup/ObjectSelected")));
    pupil.Wait(1.2);
    DragAnyway(right, pupil.At("SceneGroup/DropSyllable"));
    pupil.Wait(1);
    // 2 is what a single faultless drop earns in this slot; a second scored drop would raise it
    // and sound another "sfx_good".
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
    EXPECT_EQ(Heard(pupil, "sfx_good"), 1);
}

// "lapiz" is kept without its accent and "libélula" with it: both read rightly once completed. The seeds ask them
// first.
TEST_F(LetterRoadWordGames, TheCompletedSyllableTakesTheWordsAccent) {
    const std::tuple<unsigned, std::string, std::string> cases[] = {{23, "piz", "lá"}, {51, "bélula", "li"}};
    for (const auto& [seed, rest, syllable] : cases) {
        Restart(seed);
        Pupil pupil = Open("W03R03A10");
        AwaitOpenTurn(pupil);
        // The label holds the word without its first syllable: "piz" for "lápiz", "bélula" for
        // "libélula". The missing syllable is shown apart, and must carry the accent only where
        // the word has it there: "lá", but "li".
        EXPECT_EQ(pupil.At("SceneGroup/TextNameObject")->Get<RichText>()->text, rest);
        PlayerOf("W03R03A10").turn(pupil);
        const Ref<RichText> shown = pupil.At("SceneGroup/CorrectSyllable")->Get<RichText>();
        EXPECT_TRUE(pupil.WaitUntil([&] { return shown->visible; }, 5));
        EXPECT_EQ(shown->text, syllable);
    }
}

TEST_F(LetterRoadWordGames, ASecondMissPulsesTheCircleUnderTheRightSyllableInALaterExercise) {
    Pupil pupil = Open("W03R03A10");
    // One right answer moves the game past its first exercise, so the circle has to follow the
    // syllables of a later one.
    Answer(Pupil::Skill::Good);
    AwaitOpenTurn(pupil);
    const Ref<Node> right = RightSyllable(pupil);
    Answer(Pupil::Skill::Bad);
    Answer(Pupil::Skill::Bad);
    const Ref<Sprite> circle = pupil.At("SceneGroup/ColorCircle")->Get<Sprite>();
    // The circle pulses, so its alpha is awaited rather than read at one fixed moment; any instant
    // above one half will do.
    EXPECT_TRUE(pupil.WaitUntil([&] { return circle->color.a > 0.5f; }, 2));
    EXPECT_FLOAT_EQ(circle->node->Position().x, right->Position().x);
    // One right answer and two misses leave a total of 2, so the second exercise has added
    // nothing.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

TEST_F(LetterRoadWordGames, ASyllableLetGoAtHomeIsReadAndJudgedNot) {
    Pupil pupil = Open("W03R03A06");
    AwaitOpenTurn(pupil);
    const Ref<Node> option = pupil.At("SceneGroup/TextsDrag")->Child(1);
    // The finger moves only 10 by 5 pixels, so the syllable is released close to where it began:
    // that reads it aloud but counts neither as a right nor as a wrong drop, hence no "sfx_" clip.
    driver->Drag(OnScreen(option), OnScreen(option) + Vec2(10, 5), 0.3);
    pupil.Wait(1);
    EXPECT_THAT(pupil.Heard().back().key, EndsWith("/" + option->name));
    EXPECT_EQ(pupil.State(), GAME);
    EXPECT_EQ(Heard(pupil, "sfx_"), 0);
}

// Before the first exercise the pictures show nothing and say nothing.
TEST_F(LetterRoadWordGames, APictureTappedBeforeTheFirstLabelSaysNothing) {
    Pupil pupil = Open("W03R03A07");
    pupil.Wait(1.5);
    // The intro may already have spoken, so the test compares counts around the taps instead of
    // expecting silence from the start.
    const size_t heardBefore = pupil.Heard().size();
    for (const char* frame : {"ArrastraPalabra/Cuadro1", "ArrastraPalabra/Cuadro3"})
        driver->Tap(OnScreen(pupil.At(frame)));
    pupil.Wait(0.5);
    EXPECT_EQ(pupil.Heard().size(), heardBefore);
}

TEST_F(LetterRoadWordGames, TheSecondMissPinsTheLabelOnItsPictureAndReadsIt) {
    Pupil pupil = Open("W03R03A11");
    Answer(Pupil::Skill::Bad);
    Answer(Pupil::Skill::Bad);
    const Ref<Node> pinned = pupil.At("ArrastraPalabra/Pieza_dragFinal");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pinned->Get<Sprite>()->visible; }, 5));
    // The label may carry accents and cursive marks that the frame's audioPieza lacks, so both
    // sides pass through Plain before they are compared. The same plain word is then the ending
    // expected of the last clip.
    const std::string word = Plain(pupil.At("ArrastraPalabra/Pieza_drag/nombre")->Get<RichText>()->text);
    for (const Ref<Node>& frame : pupil.At("ArrastraPalabra")->Children()) {
        if (!frame->name.starts_with("Cuadro")) continue;
        if (Plain(frame->Get<GameObjectTable>()->audioPieza) == word)
            EXPECT_FLOAT_EQ(pinned->Position().x, frame->Position().x);
    }
    pupil.Wait(2.5);
    EXPECT_THAT(pupil.Heard().back().key, EndsWith("/" + word));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

}  // namespace
}  // namespace quimbor
