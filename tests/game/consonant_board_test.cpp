#include <regex>

#include "activity_frame/activity_registry.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "login/admin_sesion_kvt.h"
#include "players/letters/letter_player.h"
#include "support/unicode.h"
#include "templates/letters/play_with_consonant.h"
#include "templates/letters/timed_letter_game.h"

namespace quimbor {
namespace {

using enum LetterMode;

// A board may still be closing its last turn.
void AwaitTurn(Pupil& pupil) {
    AwaitOpenTurn(pupil, 0.1, 90);
}

class ConsonantBoard : public GameTest {
protected:
    ConsonantBoard() { AwaitTurn(pupil); }

    Ref<PlayWithConsonant> Board() const { return pupil.Activity<PlayWithConsonant>(); }
    Ref<ITMPMarkCharacterSelector> Marker() { return BoardOf(pupil)->GetKaraokeCharacterSelector(); }

    // The letters still to find, one index for each.
    std::vector<int> Unfound() {
        std::vector<int> letters;
        for (const auto& [index, found] : Marker()->ColoredCharacters()) {
            if (!found && !Marker()->ColoredCharacters().contains(index - 1)) letters.push_back(index);
        }
        return letters;
    }
    void TapLetter(int index) { pupil.TapAt(Marker()->node->Get<RichText>()->CharacterRect(index).Center()); }

    void StartTheGame() {
        ChooseMode(pupil, KARAOKE);
        AwaitTurn(pupil);
        pupil.Tap(pupil.At("ActionButton"));
        ASSERT_TRUE(pupil.WaitUntil([&] { return Board()->KaraokeGameRunning(); }, 60));
    }
    std::string ClockFace() { return pupil.At("Timer")->Get<Sprite>()->Name(); }

    Pupil pupil = Open("W03R03A04");
};

TEST_F(ConsonantBoard, EveryPOfTheVerseIsToBeFound) {
    StartTheGame();
    const std::u32string verse = ToUtf32(Marker()->node->Get<RichText>()->PlainText());
    EXPECT_EQ(Unfound().size(), std::ranges::count_if(verse, [](char32_t c) { return c == U'p' || c == U'P'; }));
    EXPECT_EQ(ClockFace(), "reloj0");
}

// The board is there before the letter's clips are handed to it, so each stroke is named as it is drawn.
TEST_F(ConsonantBoard, EachStrokeIsNamedAsItIsDrawn) {
    ChooseMode(pupil, TRACE);
    for (int turn = 0; turn < 10 && !Board()->IsModeComplete(TRACE); ++turn) {
        AwaitTurn(pupil);
        PlayLetterBoard(pupil, [](Pupil&) {});
    }
    ASSERT_TRUE(Board()->IsModeComplete(TRACE));
    EXPECT_EQ(CountHeard(pupil.Heard(), "/traceintrop0"), 6) << "the demonstration's three and her own";
}

// The clock stops when she finds the last letter, even in the very frame in which it reaches its end.
TEST_F(ConsonantBoard, TheLastLetterFoundAsTheTimeRunsOutWins) {
    StartTheGame();
    std::vector<int> letters = Unfound();
    const int last = letters.back();
    letters.pop_back();
    for (const int index : letters) TapLetter(index);
    ASSERT_TRUE(pupil.WaitUntil([&] { return ClockFace() == "reloj58"; }, 40));
    pupil.Wait(59 * Time::kStep);
    TapLetter(last);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Board()->IsModeComplete(KARAOKE); }, 20));
    EXPECT_EQ(CountHeard(pupil.Heard(), "timeup"), 0);
}

// The dialog holds the game still; once it is gone, the letters answer again and the clock goes on.
TEST_F(ConsonantBoard, TheLettersAnswerAfterTheExitDialog) {
    StartTheGame();
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1.5);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(0.5);
    const int first = Unfound().front();
    TapLetter(first);
    EXPECT_TRUE(Marker()->ColoredCharacters().at(first));
    EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("sfx_good"));
}

// The first time-out gives another try at once; the second shows what she missed, and the reload starts a new turn.
TEST_F(ConsonantBoard, TwoTimeOutsShowTheMissedLettersAndAnotherVisitStartsAfresh) {
    StartTheGame();
    pupil.Wait(PlayWithConsonant::kTimeLimit + 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Board()->KaraokeGameRunning(); }, 20)) << "the second try";
    EXPECT_EQ(CountHeard(pupil.Heard(), "generals/timeup"), 1);
    pupil.Wait(PlayWithConsonant::kTimeLimit + 1);
    AwaitTurn(pupil);
    EXPECT_FALSE(Board()->KaraokeGameRunning());
    EXPECT_EQ(CountHeard(pupil.Heard(), "timeupundiscovered"), 1);
    EXPECT_EQ(pupil.At("ActionButton")->Get<Sprite>()->Name(), "btnActionReload");
    // Showing what she missed is no praise.
    pupil.Wait(7);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_good"), 0);
    EXPECT_FALSE(Board()->IsModeComplete(KARAOKE));

    ChooseMode(pupil, SHIP);
    AwaitTurn(pupil);
    EXPECT_FALSE(pupil.At("Timer")->Active());
    StartTheGame();
    pupil.Wait(PlayWithConsonant::kTimeLimit + 1);
    ASSERT_TRUE(pupil.WaitUntil([&] { return Board()->KaraokeGameRunning(); }, 20)) << "a new visit tries again";
}

// Unlike a vowel's board, it hands in its own result and none for its modes.
TEST_F(ConsonantBoard, ItSendsOneResultAndKeepsItsStars) {
    pupil.PlayToTheEnd();
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    const auto& results = AdminSesionKVT::Instance()->WaitingResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results.front().directorio, "W03R03A04");
    EXPECT_EQ(Globals::save->GetStars("03", "03", "04"), Globals::StarsForScore(16));
}

// The m and l boards raise the banner's texts; the p board keeps them where the template puts them.
TEST_F(GameTest, TheMAndLBoardsRaiseTheirBanner) {
    for (const auto& [slot, y] : {std::pair("W03R03A00M", 1.4f), {"W03R03A08", 1.4f}, {"W03R03A04", -16.0f}}) {
        Pupil pupil = Open(slot);
        AwaitTurn(pupil);
        EXPECT_EQ(pupil.At("PlayWithCharacterBoard/TopRectangle/Text01")->localPosition.y, y) << slot;
        EXPECT_EQ(pupil.At("PlayWithCharacterBoard/TopRectangle/Text00")->localPosition.y, y) << slot;
    }
}

// While the big letter is introduced the small forms stay unseen, and they stand in its place once it has faded.
TEST_F(GameTest, TheSmallFormsComeOnlyAsTheBigLetterFades) {
    for (const std::string slot : {"W03R03A00M", "W06R03A00CQ"}) {
        SCOPED_TRACE(slot);
        Pupil pupil = Open(slot);
        pupil.Wait(2);
        const Ref<Node> square = pupil.At("PlayWithCharacterBoard/LeftSquare");
        EXPECT_TRUE(square->Child("Character")->Active());
        EXPECT_FALSE(square->Child("CharacterVariation00")->Active());
        EXPECT_FALSE(square->Child("CharacterVariation01")->Active());
        AwaitTurn(pupil);
        EXPECT_TRUE(square->Child("CharacterVariation00")->Active());
    }
}

// On every board with a timed game, the clock covers no letter of the verse.
TEST_F(GameTest, TheClockCoversNoLetterOfAnyVerse) {
    int boards = 0;
    for (const Slot& slot : ActivityRegistry::Slots()) {
        if (!std::regex_search(slot.Name(), std::regex("R03A0[048]"))) continue;
        Pupil pupil = Open(slot.Name());
        const Ref<TimedLetterGame> board = pupil.Activity()->node->TryGet<TimedLetterGame>();
        const Ref<Node> clock = board ? board->node->Child("Timer") : nullptr;
        if (!clock) continue;
        SCOPED_TRACE(slot.Name());
        ++boards;
        AwaitTurn(pupil);
        ChooseMode(pupil, KARAOKE);
        AwaitTurn(pupil);
        pupil.Tap(pupil.At("ActionButton"));
        ASSERT_TRUE(pupil.WaitUntil([&] { return board->KaraokeGameRunning(); }, 60));
        const Rect face = clock->Get<Sprite>()->WorldBounds().Flat();
        const Ref<RichText> verse = BoardOf(pupil)->GetKaraoke()->node->Get<RichText>();
        for (const TextCharacter& letter : verse->Characters()) {
            if (!letter.visible) continue;
            const Rect ink =
                Bounds{letter.corners[0], letter.corners[2]}.Transformed(verse->node->WorldMatrix()).Flat();
            EXPECT_FALSE(ink.Overlaps(face))
                << ToUtf8(std::u32string(1, letter.character)) << " on line " << letter.line;
        }
    }
    EXPECT_GE(boards, 15);
}

}  // namespace
}  // namespace quimbor
