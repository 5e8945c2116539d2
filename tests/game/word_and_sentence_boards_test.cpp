#include "core/utils/text.h"
#include "drive/scene_report.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using Skill = Pupil::Skill;

// Building words from their syllables and sentences from their words, on the letters road of world 4.
class WordAndSentenceBoards : public GameTest {
protected:
    static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreen(point); }
    static std::string TextOf(Ref<Node> holder) { return holder->Child("Text")->Get<ISimpleKaraokeTMP>()->Text(); }

    // One answer of a good or a bad pupil, once the board waits for it.
    void Answer(Skill skill) {
        Pupil pupil(*driver, skill);
        AwaitOpenTurn(pupil);
        PlayerOf(Slot::Current().Name()).turn(pupil);
        pupil.Wait(0.1);
    }

    // Plays the first exercise with these answers, then well until it is over; gives its points.
    int FirstExercise(Pupil& pupil, const std::string& picture, const std::vector<Skill>& answers) {
        AwaitOpenTurn(pupil);
        const Ref<Sprite> shown = pupil.At(picture)->Get<Sprite>();
        const std::string first = shown->Key();
        for (const Skill skill : answers) Answer(skill);
        while (pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.Done(); }, 60) && shown->Key() == first &&
               !pupil.Done()) {
            Answer(Skill::Good);
        }
        return pupil.Activity()->ScoreEncapsulation();
    }

    // Lets go of it a little way from where it rests, as a tap.
    void Nudge(Ref<Node> piece) {
        const Vec2 from = OnScreen(piece->Position());
        driver->Drag(from, from + Vec2(20, 0), 0.3);
    }

    // What was said last by a clip whose key holds `part`.
    static std::string LastSaid(const Pupil& pupil, std::string_view part) {
        for (auto clip = pupil.Heard().rbegin(); clip != pupil.Heard().rend(); ++clip) {
            if (clip->key.find(part) != std::string::npos) return clip->words;
        }
        return {};
    }

    static Ref<Node> ActiveGroup(const Pupil& pupil, std::string_view board, std::string_view kind) {
        for (const Ref<Node>& child : pupil.At(board)->Children()) {
            if (child->name.find(kind) != std::string::npos && child->ActiveSelf()) return child;
        }
        return {};
    }
};

// A miss before the first syllable is placed is shown, not counted; each later one costs a point.
TEST_F(WordAndSentenceBoards, AWordLosesAPointForEachMissAfterItsFirstSyllable) {
    const std::tuple<std::vector<Skill>, int, long> cases[] = {
        {{}, 2, 0},
        {{Skill::Bad}, 2, 1},
        {{Skill::Bad, Skill::Bad}, 1, 1},
        {{Skill::Bad, Skill::Bad, Skill::Bad}, 0, 1},
    };
    for (const auto& [answers, points, demonstrations] : cases) {
        Restart();
        Pupil pupil = Open("W04R03A02");
        EXPECT_EQ(FirstExercise(pupil, "CompleteWord/Sprite", answers), points) << answers.size() << " misses";
        EXPECT_EQ(CountHeard(pupil.Heard(), "younext"), demonstrations) << answers.size() << " misses";
    }
}

// The next picture comes with its own word: it never stands beside the word before.
TEST_F(WordAndSentenceBoards, ANewPictureComesWithItsOwnWord) {
    Pupil pupil = Open("W04R03A10");
    AwaitOpenTurn(pupil);
    const Ref<Sprite> picture = pupil.At("CompleteWord/Sprite")->Get<Sprite>();
    const std::string first = picture->Key();
    while (pupil.WaitUntil([&] { return picture->Key() != first || pupil.State() == GAME; }, 60) &&
           picture->Key() == first) {
        Answer(Skill::Good);
    }
    ASSERT_NE(picture->Key(), first);
    const Ref<Node> answer = pupil.At("CompleteWord/AnswerRectangle");
    EXPECT_TRUE(IsVisible(*answer->Child("Text")));
    EXPECT_TRUE(picture->Key().ends_with("/" + ToLower(TextOf(answer)))) << picture->Key() << " " << TextOf(answer);
}

// A syllable barely moved is read out, and one let go far from every gap comes home: neither counts. The read
// colours it, and coloured it still fits its gap.
TEST_F(WordAndSentenceBoards, ASyllableTappedIsReadAndStillFitsItsGap) {
    Pupil pupil = Open("W04R03A06");
    AwaitOpenTurn(pupil);
    const Ref<Node> gap = ActiveGroup(pupil, "CompleteWord", "DropZones")->Child(0);
    std::vector<Ref<Node>> pieces = pupil.Touchable("CompleteWord/Draggables");
    const auto right = std::ranges::find_if(pieces, [&](Ref<Node> piece) { return TextOf(piece) == TextOf(gap); });
    ASSERT_NE(right, pieces.end());
    const Ref<Node> piece = *right;
    const Vec3 home = piece->Position();

    driver->Drag(OnScreen(home), OnScreen({home.x, 0, home.z}), 0.5);
    pupil.Wait(1);
    EXPECT_EQ(piece->Position(), home);
    Nudge(piece);
    pupil.Wait(0.1);
    EXPECT_EQ(LastSaid(pupil, "syllables/"), TextOf(piece));
    EXPECT_EQ(pupil.State(), GAME);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_"), 0);

    pupil.Drag(piece, gap);
    pupil.Wait(0.2);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 1);
    EXPECT_FALSE(piece->ActiveSelf());
}

// A wide syllable shrinks to stay on its chip, yet stays large enough to read.
TEST_F(WordAndSentenceBoards, AWideSyllableStaysOnItsChip) {
    Pupil pupil = Open("W05R03A06");
    AwaitOpenTurn(pupil);
    for (const Ref<Node>& piece : pupil.Touchable("CompleteWord/Draggables")) {
        const Ref<Node> text = piece->Child("Text");
        text->Get<ISimpleKaraokeTMP>()->SetText("Quim");
        const Rect chip = *ScreenRectOf(*piece);
        const Rect shown = *ScreenRectOf(*text);
        EXPECT_GE(shown.min.x, chip.min.x) << piece->Path();
        EXPECT_LE(shown.max.x, chip.max.x) << piece->Path();
        EXPECT_GE(text->Get<RichText>()->DrawnSize(), 40) << piece->Path();
    }
}

// Each miss on a sentence costs a point and brings the next help, down to the answer.
TEST_F(WordAndSentenceBoards, ASentenceWalksDownItsLadderOfHelp) {
    // The help that the last miss brings, and how often it is heard by then: the intro is also the opening.
    const std::tuple<int, int, std::string, long> cases[] = {
        {0, 4, "quibtedoyunapista", 0}, {1, 3, "quibtedoyunapista", 1}, {2, 2, "sentences/intro", 2},
        {3, 1, "sentences/error02", 1}, {4, 0, "sentences/error03", 1},
    };
    for (const auto& [misses, points, help, heard] : cases) {
        Restart();
        Pupil pupil = Open("W04R03A07");
        const std::vector<Skill> answers(misses, Skill::Bad);
        EXPECT_EQ(FirstExercise(pupil, "CompleteSentence/Sprite", answers), points) << misses << " misses";
        EXPECT_EQ(CountHeard(pupil.Heard(), help), heard) << misses << " misses";
        EXPECT_EQ(CountHeard(pupil.Heard(), "sentences/error03"), misses == 4 ? 1 : 0) << misses << " misses";
    }
}

// A word tapped in the tray is said, accents and all, though its clip is named without them.
TEST_F(WordAndSentenceBoards, EveryWordOfASentenceIsSaidWithItsAccents) {
    for (const std::string slot : {"W04R03A03", "W04R03A07", "W04R03A11", "W05R03A03", "W05R03A07", "W05R03A11"}) {
        Pupil pupil = Open(slot);
        while (pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.Done(); }, 60) && !pupil.Done()) {
            const Ref<Node> row = ActiveGroup(pupil, "CompleteSentence", "Words");
            for (const Ref<Node>& piece : row->Children()) {
                if (!piece->name.starts_with("Draggable") || !piece->ActiveSelf()) continue;
                Nudge(piece);
                pupil.Wait(1.5);
                std::string word = TextOf(piece);
                const bool picture = word.starts_with("<sprite");
                std::erase_if(word, [](char c) { return c == '.'; });
                if (picture) word = word.substr(word.find('=') + 1, word.find('>') - word.find('=') - 1);
                const std::string said = LastSaid(pupil, "sounds/words/");
                // A picture is named without accents; a written word is said as it is written.
                EXPECT_EQ(picture ? Utils::NormalizeString(said) : ToLower(said), ToLower(word)) << slot;
            }
            PlayerOf(slot).turn(pupil);
            pupil.Wait(0.2);
        }
    }
}

// Nothing that is said, help and answers included, is cut short by the next thing said.
TEST_F(WordAndSentenceBoards, ABadPupilHearsEverythingWhole) {
    for (const std::string slot : {"W04R03A02", "W04R03A06", "W04R03A10", "W04R03A03", "W04R03A07", "W04R03A11",
                                   "W05R03A02", "W05R03A06", "W05R03A10", "W05R03A03", "W05R03A07", "W05R03A11"}) {
        Restart();
        Pupil pupil = Open(slot, Skill::Bad);
        pupil.PlayToTheEnd();
        EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty()) << slot;
    }
}

}  // namespace
}  // namespace quimbor
