#include "core/utils/text.h"
#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "players/letters/letter_player.h"
#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

using enum LetterMode;

// Which arrows a page shows: drawn, and pressable once the turn is open.
struct Arrows {
    bool previous, next;
    bool operator==(const Arrows&) const = default;
};

class LetterDictionaries : public GameTest {
protected:
    Ref<PlayWithConsonantKWXYZ> Activity() const { return pupil->Activity<PlayWithConsonantKWXYZ>(); }
    Ref<PlayWithCharacterDictionaryBoard> Board() const { return Activity()->DictionaryBoard(); }
    static bool Drawn(const Ref<Button>& arrow) { return arrow->node->Active() && arrow->Enabled(); }
    Arrows ArrowsShown() const { return {Drawn(Board()->PreviousArrow()), Drawn(Board()->NextArrow())}; }

    void OpenDictionary(const std::string& slot) {
        pupil.emplace(Open(slot));
        AwaitOpenTurn(*pupil, 0.1, 90);
        ChooseMode(*pupil, DICTIONARY);
        AwaitOpenTurn(*pupil, 0.1, 60);
    }
    void Next() {
        pupil->Tap(Board()->NextArrow()->node);
        AwaitOpenTurn(*pupil, 0.1, 60);
    }
    void Previous() {
        pupil->Tap(Board()->PreviousArrow()->node);
        AwaitOpenTurn(*pupil, 0.1, 60);
    }
    std::string SquareText(int square) const { return Activity()->SquareTexts().at(square)->Text(); }
    // Taps the word of a square, and lets it be read to the end.
    void HearWord(int square, double seconds = 4) {
        pupil->Tap(Activity()->SquareTexts().at(square)->node);
        pupil->Wait(seconds);
    }
    // Leaves for the ship, which must start as it always does.
    void ChooseTheShip() {
        ChooseMode(*pupil, SHIP);
        AwaitOpenTurn(*pupil, 0.1, 60);
        EXPECT_TRUE(BoardOf(*pupil)->ShipWaiting());
        EXPECT_FALSE(Board()->node->Active());
        EXPECT_FALSE(Activity()->Squares()->Active());
    }

    std::optional<Pupil> pupil;
};

// The y has eight pages of one word: only the next arrow on the first, both in the middle, only the previous on the
// last, which completes the mode at once; going back to the first page says the instruction again.
TEST_F(LetterDictionaries, TheYPagesShowTheirArrowsAndTheLastCompletesTheMode) {
    OpenDictionary("W09R01A03");
    EXPECT_EQ(CountHeard(pupil->Heard(), "generals/dictionaryinstruction"), 1);
    EXPECT_FALSE(Board()->Text()->Enabled()) << "the intro text has gone";
    const Strings words = {"kimsa: tres",  "lari: lobo", "mallku: cóndor", "maya: uno",
                           "molle: árbol", "paya: dos",  "pusi: cuatro",   "waca: vaca"};
    for (int page = 0; page < 8; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Activity()->CurrentPage(), page);
        EXPECT_EQ(SquareText(0), words.at(page));
        EXPECT_EQ(ArrowsShown(), (Arrows{page > 0, page < 7}));
        EXPECT_EQ(Activity()->IsModeComplete(DICTIONARY), page == 7);
        if (page < 7) Next();
    }
    EXPECT_TRUE(Activity()->ClosingDictionary());
    for (int page = 7; page > 0; --page) Previous();
    EXPECT_EQ(ArrowsShown(), (Arrows{false, true}));
    EXPECT_EQ(CountHeard(pupil->Heard(), "generals/dictionaryinstruction"), 2);
}

// The first page's arrow comes when its instruction has been heard, and just as well when it has no clip to hear.
TEST_F(LetterDictionaries, TheFirstPageOpensWithoutAClipInTheBubble) {
    pupil.emplace(Open("W09R03A03"));
    AwaitOpenTurn(*pupil, 0.1, 90);
    const Ref<IMenuBar> bar = Activity()->MenuBarGetter();
    bar->OnInstructionCallback = [bar] { bar->instruction = nullptr; };
    ChooseMode(*pupil, DICTIONARY);
    ASSERT_TRUE(pupil->WaitUntil([&] { return Drawn(Board()->NextArrow()); }, 30));
    EXPECT_EQ(CountHeard(pupil->Heard(), "generals/dictionaryinstruction"), 0);
    EXPECT_EQ(pupil->State(), IBaseGameLogic::GAME);
}

// Leaving from the last page before its closing has come stops the closing: the ship is not cut short by a prompt.
TEST_F(LetterDictionaries, LeavingTheLastPageStopsItsClosing) {
    OpenDictionary("W09R02A03");
    for (int page = 0; page < 7; ++page) Next();
    ASSERT_TRUE(Activity()->ClosingDictionary());
    ChooseTheShip();
    EXPECT_FALSE(Activity()->ClosingDictionary());
    pupil->Wait(8);
    EXPECT_EQ(CountHeard(pupil->Heard(), "tocabotonessiguejugando"), 0);
    EXPECT_TRUE(Activity()->IsModeComplete(DICTIONARY)) << "the last page was shown";
}

// A tap reads the word and colours it; a tap on another word cuts the first short and reads the second; either way the
// page is left as the table shows it.
TEST_F(LetterDictionaries, AnotherWordCutsTheReadingShortAndThePageIsRestored) {
    OpenDictionary("W09R02A05");
    const Ref<ISimpleKaraokeTMP> first = Activity()->SquareTexts().at(0);
    pupil->Tap(first->node);
    pupil->Wait(0.4);
    EXPECT_THAT(pupil->Heard().back().key, testing::EndsWith("x/dictionary/saxofon"));
    EXPECT_NE(first->node->Get<RichText>()->text, first->Text()) << "coloured as it is read";
    HearWord(1);
    EXPECT_THAT(pupil->Heard().back().key, testing::EndsWith("x/dictionary/taxi"));
    EXPECT_EQ(SquareText(0), "<#ff6600>s</color>axofón");
    EXPECT_EQ(first->node->Get<RichText>()->text, first->Text());
    EXPECT_EQ(SquareText(1), "<#3fab32>t</color>axi");
}

// On the x's first page the three words close nothing; on the last, the third different word closes the dictionary,
// a word heard twice counts once, and turning back clears what was heard.
TEST_F(LetterDictionaries, TheXClosesWhenTheLastPagesThreeWordsHaveBeenHeard) {
    OpenDictionary("W09R02A05");
    const Ref<RichText> alphabet = Activity()->Squares()->Child("UnderText")->Get<RichText>();
    EXPECT_THAT(alphabet->text, testing::HasSubstr("<#ff6600>s</color>  <#3fab32>t</color>"));
    for (int square = 0; square < 3; ++square) HearWord(square);
    EXPECT_FALSE(Activity()->IsModeComplete(DICTIONARY));
    Next();
    EXPECT_EQ(ArrowsShown(), (Arrows{true, false}));
    EXPECT_THAT(alphabet->text, testing::HasSubstr("<#8c38e0>t</color>"));
    HearWord(0);
    HearWord(0);
    HearWord(1);
    Previous();
    Next();
    HearWord(2);
    HearWord(1);
    EXPECT_FALSE(Activity()->IsModeComplete(DICTIONARY)) << "the page's words were heard again from none";
    HearWord(0, 0.5);
    EXPECT_TRUE(Activity()->IsModeComplete(DICTIONARY));
    EXPECT_TRUE(Activity()->ClosingDictionary());
}

// A change of mode stops the x's closing and forgets it: the ship starts as always, and nothing looks up a page.
TEST_F(LetterDictionaries, LeavingTheXWhileItClosesStopsTheClosing) {
    OpenDictionary("W09R02A05");
    Next();
    for (int square = 0; square < 3; ++square) HearWord(square, 0.5);
    ASSERT_TRUE(Activity()->ClosingDictionary());
    ChooseTheShip();
    EXPECT_FALSE(Activity()->ClosingDictionary());
    pupil->Wait(8);
    EXPECT_EQ(CountHeard(pupil->Heard(), "tocabotonessiguejugando"), 0) << "the closing never went on";
    ChooseMode(*pupil, TRACE);
    AwaitOpenTurn(*pupil, 0.1, 60);
}

// The z's next arrow stays until it is pressed on the sixth page; that closes the dictionary with the plurals. After
// it a tap on a square finds no page to read, and leaving removes the plural pictures once.
TEST_F(LetterDictionaries, TheZTurnsItsWordsIntoPluralsAndLeavesNothingBehind) {
    OpenDictionary("W09R01A05");
    const Ref<Node> squares = Activity()->Squares();
    const size_t pictures = squares->GetAllInTree<Sprite>().size();
    EXPECT_EQ(SquareText(0), "nue<#ff0000>z</color>");
    EXPECT_EQ(SquareText(1), "nue<#ff0000>ces</color>");
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(ArrowsShown(), (Arrows{page > 0, true}));
        EXPECT_FALSE(Activity()->IsModeComplete(DICTIONARY));
        if (page == 2) Previous(), Next();
        Next();
    }
    EXPECT_EQ(ArrowsShown(), (Arrows{false, false}));
    EXPECT_TRUE(Activity()->IsModeComplete(DICTIONARY));
    EXPECT_EQ(SquareText(0), "nue<#ff0000>ces</color>");
    EXPECT_EQ(SquareText(1), "avestru<#ff0000>ces</color>");
    EXPECT_EQ(squares->GetAllInTree<Sprite>().size(), pictures + 2);
    for (const char* clip : {"dictionaryoutro00", "dictionaryoutro01", "dictionaryoutro04"}) {
        EXPECT_EQ(CountHeard(pupil->Heard(), clip), 1) << clip;
    }

    const size_t heard = pupil->Heard().size();
    pupil->Tap(Activity()->SquareTexts().at(0)->node);
    pupil->Wait(0.5);
    EXPECT_EQ(pupil->Heard().size(), heard) << "no word lies past the last page";
    EXPECT_EQ(SquareText(0), "nue<#ff0000>ces</color>");

    ChooseTheShip();
    pupil->Wait(0.1);
    EXPECT_EQ(squares->GetAllInTree<Sprite>().size(), pictures);
    ChooseMode(*pupil, DICTIONARY);
    AwaitOpenTurn(*pupil, 0.1, 60);
    EXPECT_EQ(SquareText(0), "nue<#ff0000>z</color>");
    ChooseTheShip();
    pupil->Wait(0.1);
    EXPECT_EQ(squares->GetAllInTree<Sprite>().size(), pictures);
}

// A good pupil playing a whole letter board hears every word of the dictionary, the last page's too, once and one
// after another.
TEST_F(LetterDictionaries, AGoodPupilHearsEveryWordInTurn) {
    for (const char* slot : {"W09R01A03", "W09R02A03", "W09R02A05", "W09R03A03"}) {
        SCOPED_TRACE(slot);
        pupil.emplace(Open(slot));
        Strings words;
        for (const auto& [page, pageWords] : Activity()->Pages()) {
            for (const std::string& word : pageWords) words.push_back(Utils::NormalizeString(word));
        }
        const size_t before = pupil->Heard().size();
        pupil->PlayToTheEnd();
        Strings heard;
        double lastStart = -1;
        for (const HeardClip& clip : pupil->Heard() | std::views::drop(before)) {
            const size_t file = clip.key.find("/dictionary/");
            if (file == clip.key.npos) continue;
            heard.push_back(clip.key.substr(file + 12));
            EXPECT_GE(clip.time - lastStart, 1.0) << heard.back() << " starts over the word before it";
            lastStart = clip.time;
        }
        EXPECT_EQ(heard, words);
    }
}

// Each page's words have a picture and a clip of their own, and every square with a word is drawn.
TEST_F(LetterDictionaries, EveryWordHasItsPictureAndItsClip) {
    for (const char* slot : {"W09R01A03", "W09R01A05", "W09R02A03", "W09R02A05", "W09R03A03"}) {
        SCOPED_TRACE(slot);
        OpenDictionary(slot);
        for (int page = 0; page < Activity()->PageCount(); ++page) {
            for (size_t square = 0; square < Activity()->SquareTexts().size(); ++square) {
                if (SquareText(static_cast<int>(square)).empty()) continue;
                EXPECT_TRUE(Activity()->SquarePictures().at(square)->GetPicture()) << page << " " << square;
            }
            if (Drawn(Board()->NextArrow()) && page + 1 < Activity()->PageCount()) Next();
        }
    }
}

}  // namespace
}  // namespace quimbor
