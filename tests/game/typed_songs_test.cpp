#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "players/typed_answers.h"
#include "templates/typed/typed_answer_kit.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using W07Aids::InputTypingBoxWithSound;

// The open answer box of the song.
Ref<InputTypingBoxWithSound> OpenBox() {
    for (const auto& box : Scene::FindAll<InputTypingBoxWithSound>()) {
        if (box->node->Active()) return box;
    }
    return nullptr;
}

class WorldEightSongTest : public GameTest {
protected:
    // The song heard out, and its first box open.
    Pupil Begin(const std::string& slot) {
        Pupil pupil = Open(slot);
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.At("NextButton")->Active(); }, 60));
        // The listening does not end by itself.
        pupil.Wait(45);
        EXPECT_EQ(pupil.State(), AUDIO_VO);
        pupil.Tap(pupil.At("NextButton"));
        AwaitOpenTurn(pupil, 0, 60);
        return pupil;
    }

    // Types into the open box on the keyboard and answers with the paw.
    static void Answer(Pupil& pupil, std::string_view text) {
        const Ref<InputTypingBoxWithSound> box = OpenBox();
        ASSERT_TRUE(box);
        pupil.Tap(box->_FocusBox->node);
        const Ref<OnScreenKeyboard> keyboard = pupil.At("Keyboard")->Get<OnScreenKeyboard>();
        ASSERT_TRUE(pupil.WaitUntil([&] { return keyboard->IsOpen(); }, 10));
        TypeOnTheKeyboard(pupil, keyboard, text);
        pupil.Tap(pupil.At("Paw"));
        pupil.Wait(0.5);
        ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME || pupil.Done(); }, 60));
    }
};

// Each box's tries in turn: 4 points at the first, one less a miss, nothing after the third. Capitals count as small
// letters; "ñ" must be typed as "ñ".
TEST_F(WorldEightSongTest, ThePointsOfEachBoxAddUpAndEveryGapEndsWithItsWord) {
    struct Case {
        std::string slot;
        std::vector<Strings> tries;
        Strings words;
        int score;
    };
    const std::vector<Case> cases{
        {"W08R03A07",
         {{"ovejas"}, {"cabana", "cabaña"}, {"lache", "loche", "leche"}, {"semena", "somana", "samana"}},
         {"ovejas", "cabaña", "leche", "semana"},
         4 + 3 + 2 + 0},
        {"W08R03A11",
         {{"CORRE"}, {"chiquillo"}, {"huesiyos", "huesillos"}, {"cabayero", "caballeru", "caballero"}},
         {"Corre", "chiquillo", "huesillos", "caballero"},
         4 + 4 + 3 + 2},
        {"W08R03A03CH",
         {{"Leche"}, {"puerta"}, {"jugar"}, {"senorita", "Señorita"}},
         {"leche", "puerta", "jugar", "señorita"},
         4 + 4 + 4 + 3},
    };
    for (const Case& row : cases) {
        Restart();
        Pupil pupil = Begin(row.slot);
        Strings words;
        for (const std::string name : {"Box1", "Box2", "Box3", "Box4"}) {
            words.push_back(pupil.At(name)->Get<InputTypingBoxWithSound>()->_DesiredString);
        }
        EXPECT_EQ(words, row.words) << row.slot;
        for (const Strings& tries : row.tries) {
            for (const std::string& typed : tries) Answer(pupil, typed);
        }
        const std::string song = pupil.At("PoemToFill/Text")->Get<RichText>()->text;
        for (const std::string& word : row.words) {
            EXPECT_THAT(song, testing::HasSubstr("<color=red>" + word + "</color>")) << row.slot;
        }
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(), row.score) << row.slot;
    }
}

}  // namespace
}  // namespace quimbor
