/*
 * Plays two activities through a simulated child: one matches a tool to the worker in a frame, the
 * other a worker to the need shown there. The sprite name in Frame/Obj tells the fixtures which
 * answer is right, and the sprite names under Buttons tell them which node to tap. The tests read
 * that picture afresh at each turn, so what belongs to the current turn has to be saved before a
 * tap moves the activity on. A right answer gives two points at once, one after a miss and none
 * after two misses, hence 16 for a faultless run of eight.
 */
#include "engine/input/button.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "game/game_fixture.h"
#include "karaoke/simple_karaoke.h"

namespace quimbor {
namespace {

std::string SpriteOf(Ref<Node> node) {
    // The tests compare what is on screen by sprite name, so two nodes drawn with the same sprite
    // count as equal.
    return node->Get<Sprite>()->Name();
}
bool Shown(Ref<Node> node) {
    return node->Get<Renderer>()->visible;
}
// Where the child would touch the node, whatever lies over it.
Vec2 ScreenPointOf(Ref<Node> node) {
    // Scene positions start at the middle of the screen with y upwards, touches at the top left
    // with y downwards. A node at (100, 50) is touched at (740, 310), and one at the origin at
    // (640, 360).
    return {640 + node->Position().x, 360 - node->Position().y};
}
Strings SpritesOf(const std::vector<Ref<Node>>& nodes) {
    Strings sprites;
    for (const Ref<Node>& node : nodes) sprites.push_back(SpriteOf(node));
    return sprites;
}
// Until the picture in the frame is another than `picture`, or the activity has ended.
bool AwaitNewPicture(Pupil& pupil, const std::string& picture) {
    // Done is asked first, so the frame is not looked up once the activity has ended. The caller
    // has to assert the result, or a wait that ran out would pass unnoticed.
    return pupil.WaitUntil([&] { return pupil.Done() || SpriteOf(pupil.At("Frame/Obj")) != picture; }, 30);
}

// The child taps the tool of the worker in the frame.
class ToolForTheJob : public GameTest {
protected:
    // Drops the first three characters of the picture's name; what is left has to be a key of the
    // table below.
    static std::string Job(const Pupil& pupil) { return SpriteOf(pupil.At("Frame/Obj")).substr(3); }
    static std::string RightTool(const Pupil& pupil) {
        // Read as job and then tool: a picture ending in 04 needs "tool06". A job that is not
        // listed makes at() throw, so a new picture needs a new row here.
        static const std::map<std::string, std::string> kToolOfJob{
            {"01", "14"}, {"02", "11"}, {"03", "13"}, {"04", "06"}, {"05", "04"}, {"06", "01"},
            {"07", "10"}, {"08", "05"}, {"09", "02"}, {"10", "15"}, {"11", "12"}, {"12", "03"}};
        return "tool" + kToolOfJob.at(Job(pupil));
    }
    static std::vector<Ref<Node>> Buttons(const Pupil& pupil) { return pupil.At("Buttons")->Children(); }
    // With right set, gives the button that carries the right tool, otherwise the first button
    // that does not. While the buttons stay the same, two wrong calls therefore give the same
    // tool, so a second miss repeats the first one. Null if no button fits.
    static Ref<Node> Tool(const Pupil& pupil, bool right) {
        for (const Ref<Node>& button : Buttons(pupil)) {
            if ((SpriteOf(button) == RightTool(pupil)) == right) return button;
        }
        return nullptr;
    }
};

TEST_F(ToolForTheJob, AFirstMissKeepsTheSameToolsAndTheRightOneThenGivesOnePoint) {
    Pupil pupil = Open("W06R02A02");
    AwaitOpenTurn(pupil);
    // Saved before the tap, since both are compared with what the buttons and the frame show after
    // the miss.
    const Strings before = SpritesOf(Buttons(pupil));
    const std::string job = Job(pupil);
    pupil.Tap(Tool(pupil, false));
    AwaitOpenTurn(pupil, 0.5);
    EXPECT_EQ(CountHeard(pupil.Heard(), "sfx_bad"), 1);
    EXPECT_EQ(CountHeard(pupil.Heard(), "quib_try_again"), 1);
    EXPECT_EQ(SpritesOf(Buttons(pupil)), before);
    EXPECT_EQ(Job(pupil), job);
    pupil.Tap(Tool(pupil, true));
    pupil.Wait(1);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

TEST_F(ToolForTheJob, ASecondMissBlinksTheRightToolSevenTimesAndMovesOnForNothing) {
    Pupil pupil = Open("W06R02A02");
    AwaitOpenTurn(pupil);
    // Read before any tap: once the frame moves on, RightTool would name the tool of the next
    // worker.
    const std::string picture = SpriteOf(pupil.At("Frame/Obj")), tool = RightTool(pupil);
    const Ref<Node> right = Tool(pupil, true);
    pupil.Tap(Tool(pupil, false));
    AwaitOpenTurn(pupil, 0.5);
    pupil.Tap(Tool(pupil, false));
    const Ref<Node> highlight = pupil.At("Highlight");
    int blinks = 0;
    bool wasShown = false;
    Vec2 shownAt;
    ASSERT_TRUE(pupil.WaitUntil(
        [&] {
            // Counts only the change from hidden to shown, so a highlight that stays lit over
            // several polls is one blink. The position is kept from that moment, because by the
            // end the highlight is hidden again.
            if (Shown(highlight) && !wasShown) ++blinks, shownAt = highlight->Position();
            wasShown = Shown(highlight);
            return SpriteOf(pupil.At("Frame/Obj")) != picture;
        },
        20));
    EXPECT_EQ(blinks, 7);
    EXPECT_EQ(CountHeard(pupil.Heard(), "error2"), 1);
    // Cutting the four letters of "tool" leaves the number: "tool06" is lit by "highlight06".
    EXPECT_EQ(SpriteOf(highlight), "highlight" + tool.substr(4));
    EXPECT_EQ(shownAt, Vec2(right->Position()));
    EXPECT_FALSE(Shown(highlight));
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

// Whole runs: eight different workers, each with different tools on the buttons and the right one never first.
TEST_F(ToolForTheJob, EachRunShowsEightWorkersWithDistinctToolsAndTheRightOneNeverFirst) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Restart(seed);
        Pupil pupil = Open("W06R02A02");
        // A set, so a worker who came twice in a run would leave fewer than eight entries at the
        // end.
        std::set<std::string> jobs;
        while (!pupil.Done()) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 60));
            // The wait above also ends when the activity does, and then there is no turn left to
            // answer.
            if (pupil.Done()) break;
            const std::string picture = SpriteOf(pupil.At("Frame/Obj"));
            jobs.insert(picture);
            const Strings tools = SpritesOf(Buttons(pupil));
            // A set drops duplicates, so the sizes are equal only if no two buttons show the same
            // tool.
            EXPECT_EQ(std::set<std::string>(tools.begin(), tools.end()).size(), tools.size()) << picture;
            EXPECT_NE(tools.front(), RightTool(pupil)) << picture;
            EXPECT_EQ(std::ranges::count(tools, RightTool(pupil)), 1) << picture;
            pupil.Tap(Tool(pupil, true));
            // Without this wait the loop could come round while the answered worker is still in
            // the frame, and tap for that one again.
            ASSERT_TRUE(AwaitNewPicture(pupil, picture));
        }
        EXPECT_EQ(jobs.size(), 8u) << "seed " << seed;
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16) << "seed " << seed;
    }
}

TEST_F(ToolForTheJob, TheExitDialogTakesNoTap) {
    Pupil pupil = Open("W06R02A02");
    AwaitOpenTurn(pupil);
    // Worked out before the dialog opens, then touched as a bare screen point, so that the tap
    // lands on whatever is on top there.
    const Vec2 right = ScreenPointOf(Tool(pupil, true));
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    driver->Tap(right);
    pupil.Wait(3);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    pupil.Tap(pupil.At("CancelBttn"));
    AwaitOpenTurn(pupil, 0.5);
    pupil.Tap(Tool(pupil, true));
    pupil.Wait(1);
    // The full two points: the tap under the dialog counted neither as an answer nor as a miss,
    // which would have left one.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

// The child taps the worker who meets the need in the picture.
class WorkerForTheNeed : public GameTest {
protected:
    // The worker whose need is shown: the picture's name is the worker's and then C1, Hint or C2.
    static std::string Need(const Pupil& pupil) {
        const std::string picture = SpriteOf(pupil.At("Frame/Obj"));
        // "medicoHint" loses four characters and "medicoC1" two, and both give "medico". The need
        // thus stays the same through all the pictures of one turn.
        return picture.substr(0, picture.size() - (picture.ends_with("Hint") ? 4 : 2));
    }
    static std::vector<Ref<Node>> Buttons(const Pupil& pupil) { return pupil.At("Buttons")->Children(); }
    // Works like Tool above, but needs no table: a button's sprite name is the worker's name
    // itself. Null if no button fits.
    static Ref<Node> Worker(const Pupil& pupil, bool right) {
        for (const Ref<Node>& button : Buttons(pupil)) {
            if ((SpriteOf(button) == Need(pupil)) == right) return button;
        }
        return nullptr;
    }
    static bool Enabled(Ref<Node> button) { return button->Get<Button>()->Enabled(); }
};

TEST_F(WorkerForTheNeed, AFirstMissShowsTheHintThenTheNeedAgainAndTheRightWorkerGivesOnePoint) {
    Pupil pupil = Open("W06R02A03");
    AwaitOpenTurn(pupil);
    const std::string need = Need(pupil);
    pupil.Tap(Worker(pupil, false));
    ASSERT_TRUE(pupil.WaitUntil([&] { return SpriteOf(pupil.At("Frame/Obj")) == need + "Hint"; }, 10));
    EXPECT_EQ(CountHeard(pupil.Heard(), "hint1"), 1);
    // While the hint is up the buttons are off, so no second answer can be given before the need
    // is back.
    EXPECT_FALSE(Enabled(Buttons(pupil).front()));
    AwaitOpenTurn(pupil);
    EXPECT_EQ(CountHeard(pupil.Heard(), "hint2"), 1);
    EXPECT_EQ(SpriteOf(pupil.At("Frame/Obj")), need + "C1");
    pupil.Tap(Worker(pupil, true));
    pupil.Wait(0.5);
    EXPECT_EQ(SpriteOf(pupil.At("Frame/Obj")), need + "C2");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

TEST_F(WorkerForTheNeed, ASecondMissLeavesOnlyTheRightWorkerAndShowsTheNeedMetForNothing) {
    Pupil pupil = Open("W06R02A03");
    AwaitOpenTurn(pupil);
    const std::string need = Need(pupil);
    pupil.Tap(Worker(pupil, false));
    AwaitOpenTurn(pupil, 1);
    pupil.Tap(Worker(pupil, false));
    ASSERT_TRUE(pupil.WaitUntil([&] { return SpriteOf(pupil.At("Frame/Obj")) == need + "C2"; }, 10));
    // Holds for every button at once: the right worker has to be visible and each of the others
    // hidden.
    for (const Ref<Node>& button : Buttons(pupil)) EXPECT_EQ(Shown(button), SpriteOf(button) == need);
    ASSERT_TRUE(AwaitNewPicture(pupil, need + "C2"));
    EXPECT_GE(CountHeard(pupil.Heard(), "activity03/job"), 1);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

// A tap on a name reads it with its letters lit; no button takes a tap until half a second after it, and the paint
// is then gone.
TEST_F(WorkerForTheNeed, ATapOnANameReadsItAndHoldsTheButtonsUntilAfterIt) {
    Pupil pupil = Open("W06R02A03");
    AwaitOpenTurn(pupil);
    const Ref<Node> name = Buttons(pupil).at(1)->Child("Text");
    // The button's sprite name is also the last part of the key of the sound that reads it.
    const std::string word = SpriteOf(Buttons(pupil).at(1));
    pupil.Tap(name);
    pupil.Wait(0.3);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/" + word), 1);
    EXPECT_FALSE(Enabled(Buttons(pupil).front()));
    // While the name is read its text carries the paint, so it differs from the karaoke's plain
    // text; equal texts further down mean the paint is off.
    EXPECT_NE(name->Get<RichText>()->text, name->Get<ISimpleKaraokeTMP>()->Text());
    ASSERT_TRUE(pupil.WaitUntil([&] { return Enabled(Buttons(pupil).front()); }, 10));
    EXPECT_EQ(name->Get<RichText>()->text, name->Get<ISimpleKaraokeTMP>()->Text());
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
}

// Whole runs: eight different needs, each offering its three workers in their listed order.
TEST_F(WorkerForTheNeed, EachRunAsksEightNeedsWithTheirWorkersInListedOrder) {
    // Eleven needs are listed and a run asks eight, so one run covers only some of the rows. The
    // order inside a row counts, since it is compared with the buttons from first to last. A need
    // without a row makes at() throw.
    const std::map<std::string, Strings> kOffered{
        {"recolector", {"recolector", "profesor", "gasfiter"}}, {"medico", {"medico", "carabinero", "carpintero"}},
        {"bombero", {"bombero", "medico", "chofer"}},           {"campesino", {"bombero", "dentista", "campesino"}},
        {"dentista", {"campesino", "bombero", "dentista"}},     {"profesor", {"medico", "carabinero", "profesor"}},
        {"carabinero", {"gasfiter", "carabinero", "bombero"}},  {"jardinero", {"dentista", "jardinero", "carabinero"}},
        {"zapatero", {"carpintero", "zapatero", "recolector"}}, {"chofer", {"campesino", "profesor", "chofer"}},
        {"carpintero", {"jardinero", "profesor", "carpintero"}}};
    for (unsigned seed : {1u, 2u}) {
        Restart(seed);
        Pupil pupil = Open("W06R02A03");
        std::set<std::string> needs;
        while (!pupil.Done()) {
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME || pupil.Done(); }, 60));
            if (pupil.Done()) break;
            const std::string need = Need(pupil);
            needs.insert(need);
            EXPECT_EQ(SpritesOf(Buttons(pupil)), kOffered.at(need));
            pupil.Tap(Worker(pupil, true));
            ASSERT_TRUE(AwaitNewPicture(pupil, need + "C2"));
            // A changed picture is not yet a new turn, since C1, Hint and C2 all belong to one
            // need. Only another need, or the end, shows that the turn is over.
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done() || Need(pupil) != need; }, 30));
        }
        EXPECT_EQ(needs.size(), 8u) << "seed " << seed;
        EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16) << "seed " << seed;
    }
}

TEST_F(WorkerForTheNeed, TheExitDialogTakesNoTapOnAWorkerOrAName) {
    Pupil pupil = Open("W06R02A03");
    AwaitOpenTurn(pupil);
    const Ref<Node> right = Worker(pupil, true);
    pupil.Tap(pupil.At("MapButton"));
    ASSERT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    // Counted before the taps, as names may have been read already; the same count afterwards
    // means that the covered name was not read.
    const long words = CountHeard(pupil.Heard(), "activity03/");
    driver->Tap(ScreenPointOf(right->Child("Text")));
    driver->Tap(ScreenPointOf(right));
    pupil.Wait(3);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    EXPECT_EQ(CountHeard(pupil.Heard(), "activity03/"), words);
    pupil.Tap(pupil.At("CancelBttn"));
    AwaitOpenTurn(pupil, 0.5);
    pupil.Tap(Worker(pupil, true));
    pupil.Wait(1);
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

}  // namespace
}  // namespace quimbor
