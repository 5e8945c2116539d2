/*
 * Tests the frame around an activity: the exit dialog, the menu bar and its speech bubble, sounds,
 * the ending, and how slots and their tables are found. Some tests play a real slot through a
 * Pupil, who taps and waits as a player would. Others put a bare activity into the frame of that
 * slot and call its protected methods directly. Results are read from the scene, the save, the
 * list of results waiting to be sent and the error log.
 */
#include "engine/render/camera.h"
#include "game/game_fixture.h"
#include "login/admin_sesion_kvt.h"
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// An activity that does nothing by itself, so that a test can call what only a subclass may.
class BareActivity : public IBaseGameLogic {
public:
    using IBaseGameLogic::Clip;
    using IBaseGameLogic::Finish;
    using IBaseGameLogic::Play;
    // The routines below append a word as each stage is reached, so one comparison checks both
    // what happened and in what order.
    std::string heard;

    Routine<> Speak(std::string key) {
        // Say is called here but awaited two lines down, so that the line between can note whether
        // the sound began with the call itself.
        Wait spoken = Say(key);
        heard += Utils::LiveAudios() ? "started " : "silent ";
        co_await spoken;
        heard += "said ";
    }
    Routine<> AwaitSilence() {
        co_await Silence();
        heard += "quiet ";
    }
};

// Notes the text-size answers that the menu bar would ask for.
class TextSizeActivity : public BareActivity {
public:
    std::string asked;

protected:
    void OnFontSizeOpen() override { asked += "open "; }
    void OnFontSizeClose() override { asked += "close "; }
};

// A world that no description can be, since they are numbered from 01, of one slot, with a table of its own and one
// for the world. Only this file names it, and it registers when a test asks, so that the other tests play the game's
// own slots.
struct RPWorld00 : ResourcePathWorld {
    RPWorld00() : ResourcePathWorld("00") {}

    std::string greeting = audiosPath + "hola";
};

struct RPW00R01A01 : ResourcePathsActivity {
    Strings animals = {"pudú", "huemul"};
};

class W00R01A01 : public GameLogic<RPW00R01A01, IBaseGameLogic, RPWorld00> {
public:
    std::string read;

protected:
    Routine<> StartActivity() override {
        // Both tables are read before the base class starts, which shows that they are available
        // by then.
        read = Table().animals.back() + " " + WorldTable().greeting;
        co_await IBaseGameLogic::StartActivity();
    }
};

// Reads a table of another kind than its slot's.
class WrongReader : public GameLogic<RPTaleSwipe> {};

void AddWorld00() {
    QUIMBOR_WORLD(00, RPWorld00);
    QUIMBOR_SLOT(W00R01A01, RPW00R01A01);
}

class ActivityFrameTest : public GameTest {
protected:
    Pupil OpenAtFirstTurn() {
        Pupil pupil = Open("W02R01A01");
        // A timeout fails the test but does not stop it, so the pupil is returned either way.
        EXPECT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 30));
        return pupil;
    }

    // An activity of that type in the frame of W02R01A01, at that slot.
    template <class Activity = BareActivity>
    Ref<Activity> OpenBare(const Slot& slot = {"02", "01", "01"}) {
        // The real slot is opened for the sake of its frame, and its own activity is then
        // destroyed to make room for the bare one.
        Destroy(Open("W02R01A01").Activity()->node);
        Instantiate("Prefabs/UI/LoadingScreen");
        // The slot has to be current before the activity is added, so that whatever it looks up
        // while starting belongs to this slot.
        slot.MakeCurrent();
        const Ref<Activity> activity = Scene::Create("Bare")->Add<Activity>();
        driver->Wait(3);
        return activity;
    }
};

TEST_F(ActivityFrameTest, TheExitDialogIsModalAndKeepsTheGamePausedThroughTheBackground) {
    Pupil pupil = OpenAtFirstTurn();
    const Vec2 card = pupil.Touchable("CharactersButtons").back()->Position();
    const Ref<IExitMenu> dialog = Scene::FindFirst<IExitMenu>();
    const Rect veil = dialog->node->Child("Veil")->Get<Sprite>()->WorldBounds().Flat();
    EXPECT_FALSE(veil.Overlaps(Camera::Main()->View())) << "it darkens the game before it is first shown";
    pupil.Tap(pupil.At("MapButton"));
    EXPECT_EQ(dialog->node->localPosition, Vec3(0, 0, 5));
    pupil.TapAt(card);
    // Going to the background and back must not set the time scale to 1 while the dialog is open,
    // or the game would run on behind it.
    Engine::Current().SetInBackground(true);
    Engine::Current().SetInBackground(false);
    EXPECT_EQ(Time::scale, 0);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::PAUSE);

    // The cancel button lies over a card.
    pupil.TapAt(Vec2(pupil.At("CancelBttn")->Position()) - Vec2(20, 30));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    // All four cards are still there to touch, so the tap went to the button and did not also play
    // the card beneath.
    EXPECT_EQ(pupil.Touchable("CharactersButtons").size(), 4);
    // Put away below the view, behind the game.
    EXPECT_EQ(dialog->node->localPosition, Vec3(0, 1000, 15));
    EXPECT_FALSE(dialog->node->Active());
}

TEST_F(ActivityFrameTest, LeavingByTheExitDialogEarnsNothing) {
    Pupil pupil = OpenAtFirstTurn();
    pupil.Tap(pupil.At("MapButton"));
    pupil.Tap(pupil.At("AcceptBttn"));
    EXPECT_EQ(Scene::Key(), Scenes::MenuScene);
    // The dialog had stopped time, and it has to run again before the menu is shown.
    EXPECT_EQ(Time::scale, 1);
    EXPECT_EQ(Globals::save->GetStars("02", "01", "01"), 0);
    EXPECT_TRUE(AdminSesionKVT::Instance()->WaitingResults().empty());
}

TEST_F(ActivityFrameTest, TheMenuBarsTextSizeSlotsReachTheActivitysOwnAnswers) {
    const Ref<TextSizeActivity> activity = OpenBare<TextSizeActivity>();
    const Ref<IMenuBar> bar = activity->MenuBarGetter();
    // The test stops here if either slot is unset, since both are called next.
    ASSERT_TRUE(bar->OnFontSizeOpenCallback && bar->OnFontSizeCloseCallback);
    bar->OnFontSizeOpenCallback();
    bar->OnFontSizeCloseCallback();
    EXPECT_EQ(activity->asked, "open close ");
}

TEST_F(ActivityFrameTest, TheBubbleSpeaksOnceOpenAndClosesAfterTenSeconds) {
    Pupil pupil = OpenAtFirstTurn();
    const Ref<IMenuBar> bar = pupil.Activity()->MenuBarGetter();
    bar->ForceCollapseTextBubble();
    pupil.Wait(2);

    int closings = 0;
    // The returned time is the length of the clip plus one second, the second in which the bubble
    // opens before it speaks.
    EXPECT_FLOAT_EQ(bar->ShowInstructionsWithCallback([&] { ++closings; }), bar->instruction->Length() + 1);
    pupil.Wait(0.5);
    // A tap on Quib while the bubble is still opening must not make it speak early.
    pupil.Tap(pupil.At("QuibButton"));
    EXPECT_FALSE(bar->Open() || Utils::LiveAudios());
    pupil.Wait(0.6);
    EXPECT_TRUE(bar->Open() && Utils::LiveAudios());
    // 0.5 + 0.6 + 9 seconds is just past the ten after which the bubble closes by itself.
    pupil.Wait(9);
    EXPECT_FALSE(bar->InstructionVisible());

    bar->ShowInstructions(true);
    pupil.Wait(0.5);
    // The bubble is closed half a second in, before its voice was due. The wait that follows goes
    // past that moment, to show that the voice was called off too.
    bar->ForceCollapseTextBubble();
    pupil.Wait(1);
    EXPECT_FALSE(Utils::LiveAudios());
    // The callback belongs to the first showing. The second showing, which was given none, must
    // not call it again.
    EXPECT_EQ(closings, 1);
}

// Its words unroll with it, unsquashed and from their place, and roll up with it; with no words it is not drawn.
TEST_F(ActivityFrameTest, TheBubbleIsNeverSeenEmpty) {
    Pupil pupil = OpenAtFirstTurn();
    const Ref<IMenuBar> bar = pupil.Activity()->MenuBarGetter();
    bar->ForceCollapseTextBubble();
    pupil.Wait(2);
    const Ref<Node> bubble = pupil.At("MenuBar/QuibButton/TextBubbleLeftEdge");
    const Ref<Sprite> body = bubble->Child("TextBubbleBody")->Get<Sprite>();
    const Ref<RichText> text = body->node->Child("Text")->Get<RichText>();
    // True when the words look as they do in an open bubble: drawn at full world scale, though the
    // body above them in the tree is squashed, and 44 units to the right of the body.
    const auto drawnAsOpen = [&] {
        return text->visible && std::abs(text->node->WorldScale().x - 1) < 1e-3f &&
               std::abs(text->node->Position().x - body->node->Position().x - 44) < 0.5f;
    };
    EXPECT_FALSE(text->visible);
    for (const bool show : {true, false}) {
        bar->ShowInstructions(show);
        // After 0.05 s the bubble is partway in both directions, so the body's scale lies strictly
        // between 0 and 1.
        pupil.Wait(0.05);
        EXPECT_LT(body->node->localScale.x, 1) << show;
        EXPECT_GT(body->node->localScale.x, 0) << show;
        EXPECT_TRUE(drawnAsOpen()) << show;
        pupil.Wait(1);
    }
    EXPECT_FALSE(text->visible);

    bar->SetQuibText("");
    bar->ShowInstructions(true);
    pupil.Wait(1.1);
    // With no words the bubble still counts as open, so its state follows the same course, but
    // none of its sprites is drawn.
    EXPECT_TRUE(bar->Open());
    for (const Ref<Sprite>& part : bubble->GetAllInTree<Sprite>()) EXPECT_FALSE(part->visible) << part->node->name;
}

TEST_F(ActivityFrameTest, AnActivityEndsOnceAndAMissingClipOnlyLogs) {
    const Ref<BareActivity> activity = OpenBare();
    // A missing clip gives a length of 0, so a caller that waits for it goes straight on.
    EXPECT_EQ(activity->Play("nothing"), 0);
    EXPECT_THAT(Log::TakeErrors(), testing::Contains(HasSubstr("nothing")));
    activity->Finish();
    // The wait gives the first ending time to run its course, so the second call meets an activity
    // that is already over.
    driver->Wait(2);
    activity->Finish();
    EXPECT_EQ(AdminSesionKVT::Instance()->WaitingResults().size(), 1);
}

TEST_F(ActivityFrameTest, SayStartsAtTheCallAndEndsWithItsClip) {
    const Ref<BareActivity> activity = OpenBare();
    activity->StartRoutine(activity->Speak("QuibTryAgain"));
    EXPECT_EQ(activity->heard, "started ");
    driver->Wait(0.5);
    // Cutting the sound off has to release the waiting routine as well, or an activity would hang
    // on a clip that no longer plays.
    Audio::StopAll();
    driver->Wait(0.1);
    EXPECT_EQ(activity->heard, "started said ");

    activity->StartRoutine(activity->Speak("QuibTryAgain"));
    driver->Wait(activity->Clip("QuibTryAgain")->Length() + 0.1);
    EXPECT_EQ(activity->heard, "started said started said ");
}

TEST_F(ActivityFrameTest, SilenceHearsOnlyTheActivitysOwnSources) {
    const Ref<BareActivity> activity = OpenBare();
    const Ref<AudioSource> radio = Scene::Create("Radio")->Add<AudioSource>();
    // The radio loops, so if Silence listened to it the routine would not end.
    radio->loop = true;
    radio->Play(activity->Clip("QuibTryAgain"));
    activity->Play("QuibTryAgain");
    activity->StartRoutine(activity->AwaitSilence());
    // The check comes 0.2 s before the clip ends, and the next one 0.1 s after.
    driver->Wait(activity->Clip("QuibTryAgain")->Length() - 0.2);
    EXPECT_EQ(activity->heard, "");
    driver->Wait(0.3);
    EXPECT_EQ(activity->heard, "quiet ");
    EXPECT_TRUE(radio->IsPlaying());
}

// Every slot on a road has a code; one off the roads has none.
TEST_F(ActivityFrameTest, ASlotWithNoCodeEarnsItsStarsAndSendsNoResult) {
    const Ref<BareActivity> activity = OpenBare();
    // The slot is changed after the activity was opened: Finish credits the slot that is current
    // when it is called.
    Slot{"03", "03", "00M"}.MakeCurrent();
    activity->Finish();
    EXPECT_EQ(Globals::save->GetStars("03", "03", "00M"), 1);
    EXPECT_TRUE(AdminSesionKVT::Instance()->WaitingResults().empty());
}

TEST_F(ActivityFrameTest, ASlotThatCannotBeLoadedIsNamedAndLeft) {
    // The error has to name the slot, and the player ends up in the menu and not in a half-loaded
    // scene.
    Do("open W01R01A09");
    driver->Wait(3);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("W01R01A09")));
    EXPECT_EQ(Scene::Key(), Scenes::MenuScene);
}

TEST_F(ActivityFrameTest, AWorldOfItsOwnReadsItsTablesThroughTheFrame) {
    // The world must be registered before its slot is opened, as the activity gets its tables
    // through the registry.
    AddWorld00();
    EXPECT_THAT(ActivityRegistry::Slots(), testing::Contains(Slot{"00", "01", "01"}));
    const Ref<W00R01A01> activity = OpenBare<W00R01A01>({"00", "01", "01"});
    EXPECT_EQ(activity->read, "huemul Sounds/World00/hola");
    EXPECT_EQ(Scene::Key(), Scenes::Activity);
}

TEST_F(ActivityFrameTest, ATableOfTheWrongKindIsNamedAndTheSlotLeft) {
    OpenBare<WrongReader>();
    // One error names all three things needed to find the mistake: the slot, the table the
    // activity asked for and the table the slot has.
    EXPECT_THAT(Log::TakeErrors(),
                ElementsAre(AllOf(HasSubstr("W02R01A01"), HasSubstr("RPTaleSwipe"), HasSubstr("RPW02R01A01"))));
    EXPECT_EQ(Scene::Key(), Scenes::MenuScene);
}

TEST(SlotTest, TheNextButtonFollowsEachRoad) {
    // Next follows the road and does not just add one: W01R01A02 leads to W01R01A04, and the last
    // activity of a road leads to its key. A slot with nowhere to go on to, such as W05R00A00 or
    // W03R03A02M, gives itself.
    const std::pair<const char*, const char*> kSteps[] = {
        {"W01R01A01", "W01R01A02"},   {"W01R01A02", "W01R01A04"},         {"W01R01A05", "W01R01A06"},
        {"W01R01A06", "W01R01AKey"},  {"W01R03A00", "W01R03A02"},         {"W02R02A04", "W02R02AKey"},
        {"W03R03A03", "W03R03AKey"},  {"W04R03A10", "W04R03A11"},         {"W05R00A00", "W05R00A00"},
        {"W03R03A02M", "W03R03A02M"}, {"W01R01A00Book", "W01R01A00Book"},
    };
    for (const auto& [from, to] : kSteps) EXPECT_EQ(Slot::Parse(from)->Next().Name(), to);
}

}  // namespace
}  // namespace quimbor
