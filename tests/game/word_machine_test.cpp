/*
 * Plays the word machine of slot W01R01A03 as a pupil would: snap the drum to an option, press the
 * paw button, wait for the next turn and compare what was shown and said. One pupil, opened anew
 * for each test, is shared by the helpers, which look their nodes up again on every call.
 * AwaitTurn has to come before a panel is read or an option chosen, since nothing on the machine
 * can be touched during the intro.
 */
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

using Activity = IBaseGameLogic;

class WordMachineTest : public GameTest {
protected:
    void AwaitTurn() {
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || pupil.State() == Activity::GAME; }, 60));
    }

    Ref<IScrollList> Drum() const { return pupil.At("Machine/Window/Words")->Get<IScrollList>(); }
    std::string TextOf(const std::string& panel) const {
        return pupil.At(panel + "/Text")->Get<ISimpleKaraokeTMP>()->Text();
    }
    bool FaceShows() const { return pupil.At("Word/Face")->localScale.x > 0; }

    // What the voice says from now until the next turn.
    Strings Choose(int element) {
        // A count rather than an iterator, because the list of clips grows while the turn plays
        // out.
        const auto before = std::ssize(pupil.Heard());
        Drum()->SnapToElement(element);
        pupil.Tap(pupil.At("PawButton"));
        AwaitTurn();
        Strings said;
        for (auto clip = pupil.Heard().begin() + before; clip != pupil.Heard().end(); ++clip) {
            // Without its first letter the key matches in either case; clips with other keys are
            // left out.
            if (clip->key.find("ctivity03") != std::string::npos) said.push_back(clip->words);
        }
        return said;
    }

    Pupil pupil = Open("W01R01A03");
};

TEST_F(WordMachineTest, NothingAnswersBeforeTheFirstTurn) {
    while (pupil.State() != Activity::GAME) {
        ASSERT_EQ(pupil.State(), Activity::INTRO);
        ASSERT_THAT(pupil.Touchable("Machine"), testing::IsEmpty());
        pupil.Wait(0.1);
    }
}

TEST_F(WordMachineTest, TheHintShowsFacesAndReadsTheDrumAndCostsAPoint) {
    AwaitTurn();
    const std::string word = TextOf("Word");
    const std::string match = TextOf("CorrectWord");
    EXPECT_FALSE(FaceShows());

    // Element 1 is a miss and element 0 the match. The miss brings the hint, which reads both
    // decoys before the match.
    EXPECT_THAT(Choose(1),
                testing::ElementsAre(testing::HasSubstr("pista"), TextOf("Decoy0"), TextOf("Decoy1"), match));
    EXPECT_TRUE(FaceShows());
    EXPECT_EQ(Choose(0), (Strings{word, "es lo mismo que", match}));
    EXPECT_FALSE(FaceShows());
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

TEST_F(WordMachineTest, EachWordComesOnceAndIsShownAndReadInTheGenderOfItsTurn) {
    std::set<std::string> stems;
    int feminine = 0;
    // AwaitTurn also returns when the activity is over, which is what ends this loop.
    for (AwaitTurn(); !pupil.Done(); Choose(0)) {
        const std::string word = TextOf("Word");
        // Without its last letter a word is the same in both genders, so the set grows only for a
        // word not met before.
        stems.insert(word.substr(0, word.size() - 1));
        feminine += word.ends_with('a');
        pupil.Tap(pupil.At("Word"));
        EXPECT_EQ(pupil.Heard().back().words, word);

        std::set<std::string> options;
        for (int element = 0; element < 3; ++element) {
            Drum()->SnapToElement(element);
            const std::string option = TextOf(Drum()->centerElement()->name);
            // These two adjectives have one form for both genders, so their ending says nothing.
            EXPECT_TRUE(option.back() == word.back() || option == "triste" || option == "feliz") << option;
            pupil.TapAt(Drum()->node->Position());
            EXPECT_EQ(pupil.Heard().back().words, option);
            options.insert(option);
        }
        EXPECT_EQ(options.size(), 3u);
    }
    EXPECT_EQ(stems.size(), 8u);
    EXPECT_EQ(feminine, 4);
}

}  // namespace
}  // namespace quimbor
