#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "karaoke/subtitle_reader.h"
#include "templates/letters/letter_tables.h"

namespace quimbor {
namespace {

// World 2's vowel games on the letters road of world 3, which ask for the e beside the a.
class VowelE : public GameTest {
protected:
    // The text or picture that the turn asks about, one good answer after another.
    Strings Asked(const std::string& slot, const std::function<std::string(Pupil&)>& asked) {
        Pupil pupil = Open(slot);
        Strings seen;
        for (int turn = 0; turn < 8; ++turn) {
            EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 60));
            seen.push_back(asked(pupil));
            PlayerOf(slot).turn(pupil);
            pupil.Wait(0.1);
            pupil.WaitUntil([&] { return pupil.State() != IBaseGameLogic::GAME; }, 10);
        }
        return seen;
    }
};

TEST_F(VowelE, TheSpinnerOpensWithTheEAndThenTakesTurnsWithTheA) {
    const Strings asked = Asked("W03R03A01", [](Pupil& pupil) {
        return pupil.At("LetterSpinner/Center/TextLoPr")->Get<RichText>()->PlainText();
    });
    EXPECT_EQ(asked, (Strings{"e", "a", "e", "a", "e", "a", "e", "a"}));
}

TEST_F(VowelE, TheMissingVowelOpensWithTheStoveAndNeverShowsOneWordTwiceInARow) {
    const Strings asked = Asked("W03R03A03", [](Pupil& pupil) { return pupil.At("Object")->Get<Sprite>()->Name(); });
    EXPECT_EQ(asked.front(), "estufa");
    for (size_t turn = 1; turn < asked.size(); ++turn) EXPECT_NE(asked.at(turn), asked.at(turn - 1));
    for (const std::string& word : asked) EXPECT_TRUE(word.front() == 'a' || word.front() == 'e') << word;
}

// The songs of e, i and o, as the board shows them and as they are sung.
TEST_F(VowelE, TheVowelSongsAreWrittenWithTheirAccents) {
    const RPPlayWithVowels vowels;
    for (const auto& [vowel, word] : StringMap{{"e", "_encontré,"}, {"i", "vi,"}, {"o", "_dio,"}}) {
        EXPECT_THAT(vowels.karaokeText.at(vowel), testing::HasSubstr(word)) << vowel;
        const Segments sung = Subtitle2TextMeshContainer::LoadSubtitle(vowels.CharacterSubtitlePath(vowel));
        EXPECT_THAT(JoinSegments(sung), testing::HasSubstr(word)) << vowel;
    }
}

}  // namespace
}  // namespace quimbor
