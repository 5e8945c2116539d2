#include "game/game_fixture.h"
#include "players/letters/letter_player.h"
#include "support/unicode.h"
#include "templates/letters/play_with_consonants.h"

namespace quimbor {
namespace {

using enum LetterMode;

// A board may still be closing its last turn.
void AwaitTurn(Pupil& pupil) {
    AwaitOpenTurn(pupil, 0.1, 90);
}

// The board of c and q, which no button opens.
class ConsonantPairBoard : public GameTest {
protected:
    ConsonantPairBoard() { AwaitTurn(pupil); }

    Ref<PlayWithConsonants> Board() const { return pupil.Activity<PlayWithConsonants>(); }

    void PlayMode(LetterMode mode) {
        ChooseMode(pupil, mode);
        for (int turn = 0; turn < 40 && !Board()->IsModeComplete(mode); ++turn) {
            AwaitTurn(pupil);
            PlayLetterBoard(pupil, [](Pupil&) {});
        }
        ASSERT_TRUE(Board()->IsModeComplete(mode));
    }
    // Writes whichever letter the board shows, until `done`.
    void WriteUntil(const std::function<bool()>& done) {
        for (int turn = 0; turn < 10 && !done(); ++turn) {
            AwaitTurn(pupil);
            for (const Curve& stroke : StrokesOf(BoardOf(pupil)->Trace())) Draw(pupil, stroke);
            pupil.Look();
        }
        ASSERT_TRUE(done());
    }
    long Heard(std::string_view part) { return CountHeard(pupil.Heard(), part); }
    std::vector<std::string> HeardFrom(const Strings& keys) {
        std::vector<std::string> heard;
        for (const HeardClip& clip : pupil.Heard()) {
            for (const std::string& key : keys) {
                if (ToLower(clip.key).ends_with(key)) heard.push_back(key);
            }
        }
        return heard;
    }

    Pupil pupil = Open("W06R03A00CQ");
};

// Both letters are introduced in turn, and neither letter's paper shows before she chooses to write.
TEST_F(ConsonantPairBoard, BothLettersAreIntroducedAndTheirPapersWaitHidden) {
    EXPECT_EQ(HeardFrom({"characters/c/intro", "characters/q/intro"}),
              (std::vector<std::string>{"characters/c/intro", "characters/q/intro"}));
    for (const char* trace : {"PlayWithCharacterBoard/TraceC", "PlayWithCharacterBoard/TraceQ"}) {
        EXPECT_FALSE(pupil.At(trace)->ActiveSelf()) << trace;
    }
    EXPECT_EQ(pupil.At("Timer")->Position(), (Vec3{0, -268, 5})) << "lower, for a pair that starts with c";
}

// Each row shows its letter's word of the introduction, from its own collection; a form of the second letter changes
// only the bottom word, which is that letter's.
TEST_F(ConsonantPairBoard, EachRowShowsItsLettersWordInTheFormTappedForIt) {
    const Ref<PlayWithCharacterBoard> board = Board()->Board();
    const Ref<Sprite> top = board->RightSquareTopSpriteText();
    const Ref<Sprite> bottom = board->RightSquareBottomSpriteText();
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(top->Collection(), "Sprites/Characters/C/Words");
    EXPECT_EQ(bottom->Collection(), "Sprites/Characters/CQ/Words");
    EXPECT_EQ(top->Name(), "carpintero_TL");
    EXPECT_EQ(bottom->Name(), "queso_TL");

    pupil.TapAt(pupil.At("CharacterVariation01/BottomRightCharacter")->Position());
    EXPECT_EQ(bottom->Name(), "queso_BR");
    EXPECT_EQ(top->Name(), "carpintero_TL");
    pupil.TapAt(pupil.At("CharacterVariation00/TopRightCharacter")->Position());
    EXPECT_EQ(top->Name(), "carpintero_TR");
    EXPECT_EQ(bottom->Name(), "queso_BR");
}

// Every word of both letters comes once, the two lists mixed, and only then is the ship done.
TEST_F(ConsonantPairBoard, TheShipBringsEveryWordOfBothLettersOnce) {
    const Strings c = {"camarote", "camisa", "casa", "comida", "copa", "corral", "culebra", "cuncuna"};
    const Strings q = {"esquimal", "mosquito", "quitasol", "raqueta"};
    Strings words = c;
    words.insert(words.end(), q.begin(), q.end());
    std::vector<std::string> keys;
    for (const std::string& word : words) keys.push_back("words/" + ToLower(word));
    PlayMode(SHIP);

    std::vector<std::string> heard = HeardFrom(keys);
    EXPECT_EQ(heard.size(), words.size());
    std::ranges::sort(keys);
    std::ranges::sort(heard);
    EXPECT_EQ(heard, keys);
    EXPECT_EQ(Heard("sontodaslaspalabrasbarco"), 1);
}

// She writes the c and then the q, each praised by its own clip; and she may write both again on a later visit.
TEST_F(ConsonantPairBoard, BothLettersAreWrittenInTurnOnEveryVisit) {
    const Strings praises = {"c/traceintrofinal", "q/traceintrofinal"};
    // Each is heard after the demonstration, and after she has written the letter.
    const Strings visit = {praises[0], praises[0], praises[1], praises[1]};
    ChooseMode(pupil, TRACE);
    WriteUntil([&] { return HeardFrom(praises).size() >= 3; });
    EXPECT_FALSE(Board()->IsModeComplete(TRACE)) << "the q is still to be written";
    WriteUntil([&] { return Board()->IsModeComplete(TRACE); });
    EXPECT_EQ(HeardFrom(praises), visit);
    const Strings qSections = {"q/traceintroq00", "q/traceintroq01", "q/traceintroq02", "q/traceintroq03"};
    // However often the q is shown, its four sections come in order, each with its clip.
    const std::vector<std::string> sections = HeardFrom(qSections);
    ASSERT_FALSE(sections.empty());
    for (size_t n = 0; n < sections.size(); ++n) EXPECT_EQ(sections[n], qSections[n % 4]) << n;
    EXPECT_EQ(sections.size() % 4, 0u);

    ChooseMode(pupil, KARAOKE);
    AwaitTurn(pupil);
    ChooseMode(pupil, TRACE);
    WriteUntil([&] { return HeardFrom(praises).size() >= 8; });
    Strings twice = visit;
    twice.insert(twice.end(), visit.begin(), visit.end());
    EXPECT_EQ(HeardFrom(praises), twice);
}

}  // namespace
}  // namespace quimbor
