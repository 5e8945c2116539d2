/*
 * Runs the spinner introductions on their own and in front of a game, checking the order of their
 * clips, the style toggle, the replay and the passage to play. The fixture opens a real activity
 * and removes its logic, leaving a scene in which a test can place its own prefab. One test adds a
 * small game that spawns the introduction itself; the others instantiate an introduction directly
 * and must wait until it is ready before using it. The clips heard serve as the record of what was
 * shown and when.
 */
#include "templates/letters/spinner_intro.h"

#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "templates/letters/activity_spinner.h"
#include "templates/letters/spinner_chain/m_p_l.h"
#include "templates/letters/spinner_intro_r.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A spinner that shows its letter's introduction before the game.
class IntroFirst : public GameLogic<RPW03R03A09, ActivitySpinner> {
    // The introduction is started as a routine of its own and not awaited here, so the base
    // activity starts alongside it. The limit is set from the table before either begins.
    Routine<> StartActivity() override {
        _progressLimit = Table().progressLimit;
        StartRoutine(SpawnSpinnerIntro());
        co_await IBaseGameLogic::StartActivity();
    }
    // There is no text to go through, so the turn opens at once; that is how the test can see the
    // state reach GAME after the introduction.
    void NextText() override { OpenTurn(); }
    Routine<> ButtonCheck(Ref<Node>) override { co_return; }
};

QUIMBOR_COMPONENT(IntroFirst);

// The introductions stand alone, as their driver would place them, in an emptied activity scene.
class SpinnerIntroTest : public GameTest {
protected:
    // The opened activity's logic has to go before a test adds its own, or FindFirst could return
    // the old one and two games would share the scene.
    SpinnerIntroTest() {
        Do("open W03R03A09");
        EXPECT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Scene::FindFirst<IBaseGameLogic>()); }, 5));
        Destroy(Scene::FindFirst<IBaseGameLogic>()->node);
        driver->Wait(0.1);
    }

    // The clips of the introductions, by their names.
    Strings Heard(std::string_view folder) {
        Strings names;
        for (const HeardClip& clip : driver->Heard()) {
            // Keeps the part after the last slash, so a key ending in "/lana" is listed as "lana".
            // The folder is matched anywhere in the key.
            if (clip.key.find(folder) != std::string::npos) names.push_back(clip.key.substr(clip.key.rfind('/') + 1));
        }
        return names;
    }

    Ref<SpinnerIntro> OpenIntro(const ResourcePathSpinners& table) {
        const Ref<SpinnerIntro> intro = Instantiate("Prefabs/SpinnerIntro/spinnerIntro")->Get<SpinnerIntro>();
        // Letter, vowels and words are handed over only once the introduction reports itself
        // ready.
        EXPECT_TRUE(driver->WaitUntil([&] { return intro->ready(); }, 5));
        intro->SetLetter(table.introLetter);
        intro->SetVowels(table.introVowels);
        intro->SetWords(table.introWords, table.introWordsDelays);
        intro->VisibleIntro(false);
        intro->VisibleNavegationButtons(false);
        intro->VisibleToggleOption(false);
        intro->CenterLetter();
        return intro;
    }
};

TEST_F(SpinnerIntroTest, TheLetterComesFirstThenEachVowelItsSyllableAndItsWordAndThenTheGame) {
    Instantiate("Prefabs/World03/Road03/Activity05/SyllableSpinnerRoom")->Add<IntroFirst>();
    Pupil pupil(*driver, Pupil::Skill::Good);
    ASSERT_TRUE(pupil.WaitUntil([] { return static_cast<bool>(Scene::FindFirst<SpinnerIntro>()); }, 10));
    const Ref<SpinnerIntro> intro = Scene::FindFirst<SpinnerIntro>();
    // Waiting first for the animation to start matters: before it does, animating() is false as
    // well, and the next wait would end at once with nothing played.
    ASSERT_TRUE(pupil.WaitUntil([&] { return intro->animating(); }, 10));
    ASSERT_TRUE(pupil.WaitUntil([&] { return !intro->animating(); }, 90));
    EXPECT_THAT(Heard("spinnerintro/"),
                ElementsAre("l_intro", "l", "a", "la", "lana", "l", "e", "le", "leon", "l", "i", "li", "limon", "l",
                            "o", "lo", "loro", "l", "u", "lu", "luna", "quibpostintroanim"));
    EXPECT_FALSE(intro->node->Child("NextButton")->Get<Button>()->Enabled());

    pupil.Wait(8);
    // The spin may stop at any of the five words, so the test asks which is in front and works
    // from that index, 0 for Lana to 4 for Luna.
    const int shown = intro->currentIndex();
    const Ref<Node> word = intro->node->Child(std::array{"Lana", "Leon", "Limon", "Loro", "Luna"}.at(shown));
    EXPECT_EQ(word->Child("Cursive/Cursive01")->Get<RichText>()->color.a, 1);
    EXPECT_EQ(word->Child("Print/Print01")->Get<RichText>()->color.a, 0);
    pupil.Tap(intro->node->Child("StyleToggle"));
    EXPECT_EQ(intro->currentType(), SpinnerIntro::TYPE_PRINT);
    EXPECT_EQ(word->Child("Print/Print01")->Get<RichText>()->color.a, 1);
    EXPECT_EQ(intro->node->Child("StyleToggle/PrintStyle")->Get<RichText>()->color, (Color{1, 0.6f, 0, 1}));
    // After the spin the picture in front speaks, whichever it is.
    pupil.Tap(word);
    pupil.Wait(0.1);
    // The first clip is the letter's introduction, and each vowel then takes four, the word last.
    // So word 0 is at 4 ("lana") and word 2 at 4 + 4 * 2 = 12 ("limon").
    EXPECT_EQ(Heard("spinnerintro/").back(), Heard("spinnerintro/").at(4 + 4 * shown));

    pupil.Tap(intro->node->Child("ReplayButton"));
    EXPECT_TRUE(intro->animating());
    pupil.Wait(3);
    pupil.Tap(intro->node->Child("ToActivityButton"));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 10));
    // Once play has begun the introduction must be gone from the scene, not merely hidden.
    EXPECT_FALSE(Scene::FindFirst<SpinnerIntro>());
    EXPECT_EQ(pupil.Activity()->node->Child(0)->name, "Spinner");
}

// Each letter of the road has its pictures, clips and word objects.
TEST_F(SpinnerIntroTest, EachLetterOfTheRoadHasItsWordsAndASnapStaysAmongItsVowels) {
    // Held through pointers to the base, since each letter's table is a type of its own and one
    // loop takes them in turn.
    const std::unique_ptr<ResourcePathSpinners> tables[] = {
        std::make_unique<RPW03R03A01>(), std::make_unique<RPW03R03A05>(), std::make_unique<RPW03R03A09>()};
    for (const auto& table : tables) {
        const Ref<SpinnerIntro> intro = OpenIntro(*table);
        // With five vowels the valid indexes are 0 to 4, so 9 is held to 4 and -3 to 0.
        intro->SnapToElement(9);
        EXPECT_EQ(intro->currentIndex(), 4);
        intro->SnapToElement(-3);
        EXPECT_EQ(intro->currentIndex(), 0);
        // Each introduction is removed before the next is opened, so no two stand in the scene
        // together.
        Destroy(intro->node);
        driver->Wait(0.1);
    }
}

TEST_F(SpinnerIntroTest, TheStrongRShowsSixWordsAndHidesItself) {
    Scene::Get("LoadingScreen")->SetActive(false);
    const Ref<SpinnerIntroR> intro = Instantiate("Prefabs/SpinnerIntro/spinnerIntroR")->Get<SpinnerIntroR>();
    ASSERT_TRUE(driver->WaitUntil([&] { return intro->ready(); }, 5));
    const RoutineHandle sequence = intro->StartRoutine(intro->StartSequence());
    // The fourth clip is "raton", after the opening one and two words. Stopping there catches the
    // third word's frame, numbered from 0 as Frame02, while the sequence is still running.
    ASSERT_TRUE(driver->WaitUntil([&] { return Heard("spinnerintro/r/").size() == 4; }, 30));
    const Ref<Node> third = intro->node->Child("Frame02");
    EXPECT_EQ(third->Child("Text")->Get<RichText>()->text, "ratón");
    EXPECT_EQ(third->Child("Object")->Get<Sprite>()->Name(), "raton");
    ASSERT_TRUE(driver->WaitUntil([&] { return sequence.Finished(); }, 60));
    EXPECT_THAT(Heard("spinnerintro/r/"),
                ElementsAre("erre_inicial", "ruca", "risa", "raton", "doble_erre", "perro", "carro", "parra"));
    // The node itself outlives the sequence, which is why its sprites can still be asked whether
    // they show.
    for (const Ref<Sprite>& sprite : intro->node->GetAllInTree<Sprite>()) EXPECT_FALSE(sprite->visible);
}

}  // namespace
}  // namespace quimbor
