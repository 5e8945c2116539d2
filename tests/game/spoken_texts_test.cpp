#include "activity_frame/spoken_texts.h"

#include "game/game_fixture.h"

namespace quimbor {
namespace {

std::string WithoutSpaces(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

class SpokenTextsTest : public GameTest {
protected:
    void SetUp() override { SpokenTexts::Record(true); }
    void TearDown() override { SpokenTexts::Record(false); }
};

// Each child's clip says the exclamation that its card prints.
TEST_F(SpokenTextsTest, TheFacesSayWhatTheirCardsPrint) {
    Pupil pupil = Open("W01R01A05");
    pupil.PlayToTheEnd();
    int faces = 0;
    for (const SpokenText& pair : SpokenTexts::Take()) {
        if (!pair.clip.starts_with("sounds/world01/ni")) continue;
        ++faces;
        EXPECT_EQ(WithoutSpaces(pair.words), WithoutSpaces(pair.text)) << pair.clip;
    }
    EXPECT_GE(faces, 4);
}

// The bubble says what it shows, and the question comes as one sentence with its vowel in it.
TEST_F(SpokenTextsTest, TheVowelQuestionIsOneSentence) {
    Pupil pupil = Open("W02R02A02", Pupil::Skill::Bad);
    pupil.PlayToTheEnd();
    int questions = 0;
    for (const HeardClip& clip : pupil.Heard()) {
        EXPECT_NE(clip.key, "sounds/characters/a/a");
        if (clip.words.starts_with("¿Tiene una")) {
            ++questions;
            EXPECT_EQ(clip.words, "¿Tiene una a?");
        }
    }
    EXPECT_EQ(questions, 8);
    for (const SpokenText& pair : SpokenTexts::Take()) EXPECT_EQ(pair.words, pair.text);
}

// A text painted along its clip is held to it as well: each riddle is noted with the clip that reads it.
TEST_F(SpokenTextsTest, ANarratedTextIsNotedWithItsClip) {
    Pupil pupil = Open("W07R02A03");
    pupil.PlayToTheEnd();
    std::set<std::string> riddles;
    for (const SpokenText& pair : SpokenTexts::Take()) {
        if (!pair.clip.starts_with("sounds/world07/road02/activity03/riddle")) continue;
        riddles.insert(pair.clip);
        EXPECT_EQ(WithoutSpaces(pair.words), WithoutSpaces(pair.text)) << pair.clip;
    }
    EXPECT_EQ(riddles.size(), 8u);
}

}  // namespace
}  // namespace quimbor
