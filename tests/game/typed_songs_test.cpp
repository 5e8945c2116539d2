#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "players/typed_answers.h"
#include "templates/typed/typed_answer_kit.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using W07Aids::InputTypingBoxWithSound;

// The open answer box of the song or story.
Ref<InputTypingBoxWithSound> OpenBox() {
    for (const auto& box : Scene::FindAll<InputTypingBoxWithSound>()) {
        if (box->node->Active()) return box;
    }
    return nullptr;
}

// Which gap of the text is marked as the one being filled, from 0; -1 when none is.
int MarkedGap(std::string_view text) {
    const size_t mark = text.find("<mark=");
    if (mark == text.npos) return -1;
    int gap = 0;
    for (size_t at = text.find("<color=red>"); at < mark; at = text.find("<color=red>", at + 1)) ++gap;
    return gap;
}

class SungOrToldTextTest : public GameTest {
protected:
    // The song or story heard out, and its first box open.
    Pupil Begin(const std::string& slot) {
        Pupil pupil = Open(slot);
        EXPECT_TRUE(pupil.WaitUntil([&] { return !pupil.Activity()->MenuBarGetter()->QuibText().empty(); }, 30));
        listenedTo = pupil.Activity()->MenuBarGetter()->QuibText();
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

    // What the bubble asked for first.
    std::string listenedTo;
};

// Each box's tries in turn: 4 points at the first, one less a miss, nothing after the third. Capitals count as small
// letters; "ñ" must be typed as "ñ".
TEST_F(SungOrToldTextTest, ThePointsOfEachBoxAddUpAndEveryGapEndsWithItsWord) {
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
        const Ref<RichText> text = pupil.At("PoemToFill/Text")->Get<RichText>();
        for (int gap = 0; gap < std::ssize(row.tries); ++gap) {
            // The gap that the open box fills is marked, and the box shows what its word names.
            EXPECT_EQ(MarkedGap(text->text), gap) << row.slot;
            const Ref<Node> picture = OpenBox()->node->Child("Picture");
            EXPECT_TRUE(picture->Active() && picture->Get<Sprite>()->GetPicture()) << row.slot << gap;
            for (const std::string& typed : row.tries.at(gap)) Answer(pupil, typed);
        }
        EXPECT_EQ(MarkedGap(text->text), -1) << row.slot;
        for (const std::string& word : row.words) {
            EXPECT_THAT(text->text, testing::HasSubstr("<color=red>" + word + "</color>")) << row.slot;
        }
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(), row.score) << row.slot;
    }
}

// The stories are typed as the songs are. Some words get their accent while they are typed, so that a plain vowel
// gives the word; zampoña needs its ñ.
TEST_F(SungOrToldTextTest, EachStoryIsHeardThenTypedAndItsAccentsComeAsTheWordsAreTyped) {
    struct Case {
        std::string slot;
        std::vector<Strings> tries;
        Strings words;
        int score;
    };
    const std::vector<Case> cases{
        {"W09R01A04",
         {{"Vivo"}, {"ayuda", "ayudo"}, {"cordero", "corderas", "corderos"}, {"ovejitas", "ovegas", "obejas"}},
         {"vivo", "ayudo", "corderos", "ovejas"},
         4 + 3 + 2 + 0},
        {"W09R01A06",
         {{"zampona", "zampoña"}, {"Tambor"}, {"bailan"}, {"zapatean"}},
         {"zampoña", "tambor", "bailan", "zapatean"},
         3 + 4 + 4 + 4},
        {"W09R02A04", {{"kinder"}, {"kermes"}, {"kilo"}, {"maika"}}, {"kínder", "kermés", "kilo", "maika"}, 16},
        {"W09R02A06",
         {{"Xilofono"}, {"saxofon"}, {"examen"}, {"maxima"}},
         {"xilófono", "saxofón", "examen", "máxima"},
         16},
        {"W09R03A04",
         {{"mapuche"}, {"bailamos"}, {"pajaros"}, {"plumas"}},
         {"mapuche", "bailamos", "pájaros", "plumas"},
         16},
    };
    for (const Case& row : cases) {
        Restart();
        Pupil pupil = Begin(row.slot);
        EXPECT_EQ(listenedTo, "Escucha el relato.") << row.slot;
        Strings words;
        for (const std::string name : {"Box1", "Box2", "Box3", "Box4"}) {
            words.push_back(pupil.At(name)->Get<InputTypingBoxWithSound>()->_DesiredString);
        }
        EXPECT_EQ(words, row.words) << row.slot;
        for (const Strings& tries : row.tries) {
            for (const std::string& typed : tries) Answer(pupil, typed);
        }
        const std::string story = pupil.At("PoemToFill/Text")->Get<RichText>()->text;
        for (const std::string& word : row.words) {
            EXPECT_THAT(story, testing::HasSubstr("<color=red>" + word + "</color>")) << row.slot;
        }
        pupil.PlayToTheEnd();
        EXPECT_EQ(pupil.Activity<IBaseGameLogic>()->ScoreEncapsulation(), row.score) << row.slot;
    }
}

// The accent of kínder comes when the box holds just "ki", typed key by key: deleted, it comes back with the vowel;
// a text that jumps past "ki" in one change keeps its plain i. Kilo, in the third box, has no accent to get.
TEST_F(SungOrToldTextTest, AnAccentComesOnlyWhenTheBoxHoldsItsBeginning) {
    Pupil pupil = Begin("W09R02A04");
    const Ref<InputTypingBoxWithSound> box = OpenBox();
    const Ref<OnScreenKeyboard> keyboard = pupil.At("Keyboard")->Get<OnScreenKeyboard>();
    pupil.Tap(box->_FocusBox->node);
    ASSERT_TRUE(pupil.WaitUntil([&] { return keyboard->IsOpen(); }, 10));
    const auto shows = [&](std::string_view text) {
        pupil.Wait(0.1);
        EXPECT_EQ(box->_Text->text, text);
        EXPECT_EQ(W07Aids::WCH::Lower(keyboard->Text()), text);
    };
    TypeOnTheKeyboard(pupil, keyboard, "Ki");
    shows("kí");
    pupil.Tap(keyboard->Key("Delete"));
    shows("k");
    pupil.Tap(keyboard->Key("i"));
    shows("kí");
    pupil.Tap(keyboard->Key("Delete"));
    pupil.Tap(keyboard->Key("Delete"));
    shows("");
    keyboard->SetText("kin");
    shows("kin");
    TypeOnTheKeyboard(pupil, keyboard, "kinder");
    shows("kínder");
    keyboard->SetText("kinder");
    shows("kinder");
    pupil.Tap(pupil.At("Paw"));
    pupil.Wait(0.5);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 60));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);

    Answer(pupil, "kinder");
    Answer(pupil, "kermes");
    const Ref<InputTypingBoxWithSound> kilo = OpenBox();
    pupil.Tap(kilo->_FocusBox->node);
    ASSERT_TRUE(pupil.WaitUntil([&] { return keyboard->IsOpen(); }, 10));
    TypeOnTheKeyboard(pupil, keyboard, "ki");
    pupil.Wait(0.1);
    EXPECT_EQ(kilo->_Text->text, "ki");
    TypeOnTheKeyboard(pupil, keyboard, "kilo");
    pupil.Tap(pupil.At("Paw"));
    pupil.Wait(0.5);
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == GAME; }, 60));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 3 + 4 + 4);
}

// The rule itself: only the beginning, with the plain small vowel in its place, takes the accent. In play the box is
// lower-cased before the rule sees it, so a capital typed there gets its accent too.
TEST_F(SungOrToldTextTest, TheAccentRuleLeavesEveryOtherTextAlone) {
    const Ref<InputTypingBoxWithSound> box = Scene::Create("Box")->Add<InputTypingBoxWithSound>();
    box->_Text = Scene::Create("Text")->Add<RichText>();
    const auto accented = [&](const W07Aids::SpecialCase& rule, std::string typed) {
        box->_Text->text = std::move(typed);
        return rule(*box);
    };
    const W07Aids::SpecialCase ki = W07Aids::WCH::AccentWhenTyped("ki", 1, "í");
    const W07Aids::SpecialCase kerme = W07Aids::WCH::AccentWhenTyped("kerme", 4, "é");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},     {"k", "k"},     {"ki", "kí"}, {"Ki", "Kí"}, {"kI", "kI"},
        {"KI", "KI"}, {"kin", "kin"}, {"kí", "kí"}, {"ñi", "ñi"}, {"kerme", "kerme"},
    };
    for (const auto& [typed, shown] : cases) EXPECT_EQ(accented(ki, typed), shown) << typed;
    EXPECT_EQ(accented(kerme, "kerme"), "kermé");
    EXPECT_EQ(accented(kerme, "KERMe"), "KERMé");
    EXPECT_EQ(accented(kerme, "kerm"), "kerm");
    EXPECT_EQ(box->_Text->text, "kerm");
}

}  // namespace
}  // namespace quimbor
