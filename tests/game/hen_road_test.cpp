/*
 * Drives two activities of the same road: the true-or-false statements of W03R01A03 and the tale
 * with its question in W03R01A00. The tests wait for something they can observe, such as an
 * enabled answer button, a state or a clip heard, and only then tap and check scores, sounds and
 * positions. The statement tests share AnswersOn, which tells them when a statement is waiting for
 * its answer.
 */
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "game/menu_navigation.h"
#include "karaoke/subtitle_reader.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

using enum Globals::ACTIVITY_STATES;
using HenRoadTest = GameTest;

bool AnswersOn(const Pupil& pupil) {
    // The V button stands for both answers; the F button is not looked at.
    return pupil.At("AreaJuego/verdadero")->Get<Button>()->Enabled();
}

TEST_F(HenRoadTest, ThePlayAreaWaitsOffScreenWithItsAnswersOff) {
    Pupil pupil = Open("W03R01A03");
    const Ref<Node> area = pupil.At("AreaJuego");
    EXPECT_TRUE(area->Active());
    EXPECT_GT(area->Position().y, 720);
    for (const char* control : {"verdadero", "falso", "txtPregunta"}) {
        EXPECT_FALSE(area->Child(control)->Get<Button>()->Enabled()) << control;
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return AnswersOn(pupil); }, 60));
    EXPECT_EQ(area->Position(), Vec3(0));
    EXPECT_FALSE(Scene::Find("Quimborn"));
}

// Two presses in one moment, on V and on F, answer the statement once.
TEST_F(HenRoadTest, AStatementIsAnsweredOnce) {
    Pupil pupil = Open("W03R01A03");
    ASSERT_TRUE(pupil.WaitUntil([&] { return AnswersOn(pupil); }, 60));
    // Kept to show at the end that another statement has taken its place.
    const std::string first = pupil.At("AreaJuego/txtPregunta/Texto")->Get<RichText>()->PlainText();
    pupil.Tap(pupil.At("AreaJuego/verdadero"));
    // No wait is put between the three taps, so the last two come right behind the answer, when
    // the statement must already be closed.
    pupil.TapAt(pupil.At("AreaJuego/falso")->Position());
    pupil.TapAt(pupil.At("AreaJuego/verdadero")->Position());

    ASSERT_TRUE(pupil.WaitUntil([&] { return AnswersOn(pupil); }, 30));
    // Whether V is right is not known here, so the score has only an upper bound: one answer gives
    // at most 2.
    EXPECT_LE(pupil.Activity()->ScoreEncapsulation(), 2);
    // One reading is for the first statement and one for the next; a second answer taken could
    // have brought a third.
    EXPECT_EQ(CountHeard(pupil.Heard(), "audiojuego"), 2);
    EXPECT_LE(CountHeard(pupil.Heard(), "juegoerror") + CountHeard(pupil.Heard(), "sfx_good"), 1);
    EXPECT_NE(pupil.At("AreaJuego/txtPregunta/Texto")->Get<RichText>()->PlainText(), first);
}

// The dialog gives the answers back as it found them: off while a statement is read, on while it waits.
TEST_F(HenRoadTest, CancellingTheExitDialogRestoresTheAnswers) {
    Pupil pupil = Open("W03R01A03");
    // The first statement has just begun to be read, so the first pass of the loop meets the
    // answers still off.
    ASSERT_TRUE(pupil.WaitUntil([&] { return CountHeard(pupil.Heard(), "audiojuego") == 1; }, 60));
    for (const bool duringTheReading : {true, false}) {
        SCOPED_TRACE(duringTheReading ? "during the reading" : "while it waits");
        if (!duringTheReading) ASSERT_TRUE(pupil.WaitUntil([&] { return AnswersOn(pupil); }, 20));
        pupil.Tap(pupil.At("MapButton"));
        pupil.Wait(1);
        pupil.Tap(pupil.At("CancelBttn"));
        pupil.Wait(0.1);
        EXPECT_EQ(AnswersOn(pupil), !duringTheReading);
    }
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

// What the child reads is written as a sentence, names with their capitals.
TEST_F(HenRoadTest, EveryStatementIsASentence) {
    for (int n = 1; n <= 13; ++n) {
        const std::string shown = JoinSegments(Subtitle2TextMeshContainer::LoadSubtitle(
            fmt::format("Subtitulos/World03/Road01/Activity03/audioJuego{}", n)));
        SCOPED_TRACE(shown);
        EXPECT_TRUE(shown.ends_with('.'));
        // isupper accepts no negative value other than EOF, and a byte of an accented letter may
        // be negative as a plain char.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(shown.front())));
    }
    EXPECT_THAT(
        JoinSegments(Subtitle2TextMeshContainer::LoadSubtitle("Subtitulos/World03/Road01/Activity03/audioJuego12")),
        testing::HasSubstr("Susanita"));
}

TEST_F(HenRoadTest, TheHenTaleAsksItsQuestionWithoutTalkingOverItself) {
    Pupil pupil = Open("W03R01A00");
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.At("Intro/Option01")->Get<Sprite>()->visible; }, 40));
    pupil.TapAt(pupil.At("Intro/Option01")->Position());
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == WAIT_FOR_USER; }, 40));
    EXPECT_EQ(pupil.Touchable("Intro").size(), 3);
    EXPECT_EQ(pupil.Instruction(), "Toca lo que tú crees.");
    // The next line begins 0.3 s before the question's clip ends, in the silence that closes it.
    const auto heard = [&](std::string_view clip) {
        // The clip must already have been heard, for the search result is read at once. It is
        // returned as a copy, so it does not depend on the list afterwards.
        return *std::ranges::find_if(pupil.Heard(), [&](const HeardClip& one) { return one.key.ends_with(clip); });
    };
    const HeardClip question = heard("intro05");
    EXPECT_NEAR(heard("intro06").time, question.time + Assets::Load<AudioClip>(question.key)->Length() - 0.3, 0.05);
    std::vector<HeardClip> others = pupil.Heard();
    // The planned overlap of 0.3 s is taken out, since SpokenOver tolerates only 0.02 s and would
    // report it.
    std::erase_if(others, [](const HeardClip& one) { return one.key.ends_with("intro06"); });
    EXPECT_THAT(SpokenOver(others), testing::IsEmpty());

    pupil.Tap(pupil.At("Intro/Option02"));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == INTRO; }, 10));
    EXPECT_TRUE(pupil.Touchable("Intro").empty());
    EXPECT_EQ(pupil.At("Intro/Option02")->localPosition, Vec3(0));
    EXPECT_EQ(pupil.Instruction(), "Escucha el cuento y avanza.");
}

TEST_F(HenRoadTest, TheTaleAndItsStatementsOpenFromTheRoadScreen) {
    for (const char* slot : {"W03R01A00", "W03R01A03"}) {
        Do("open W03");
        MenuNavigation(*driver).TapSlot(slot);
        EXPECT_TRUE(driver->WaitUntil([&] { return Slot::Current().Name() == slot; }, 10)) << slot;
    }
}

}  // namespace
}  // namespace quimbor
