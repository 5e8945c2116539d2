/*
 * Tests the letter boards from the inside out: the trace object alone, then a board with its four
 * modes, then the activity that joins five vowels. The trace tests draw strokes, right or spoilt
 * on purpose, and read the callbacks as words in a string. The board tests finish modes through
 * CompleteMode() and compare the result codes waiting to be sent, in order, so a code that is
 * missing, doubled or out of turn fails.
 */
#include "game/game_fixture.h"
#include "login/admin_sesion_kvt.h"
#include "players/letters/letter_player.h"
#include "templates/letters/play_with_vowels.h"

namespace quimbor {
namespace {

using enum LetterMode;
using testing::ElementsAre;

// A board may still be closing its last turn.
void AwaitTurn(Pupil& pupil) {
    AwaitOpenTurn(pupil, 0.1, 90);
}

// Completion is checked before each turn, so a mode that is already complete returns without being
// played again. With 20 checks, the mode must be complete after at most 19 turns. FAIL() leaves
// only this helper, and the calling test runs on.
void CompleteMode(Pupil& pupil, LetterMode mode) {
    ChooseMode(pupil, mode);
    for (int turn = 0; turn < 20; ++turn) {
        AwaitTurn(pupil);
        if (pupil.Activity<PlayWithCharacter>()->IsModeComplete(mode)) return;
        PlayVowelBoard(pupil);
    }
    FAIL() << "the mode does not end";
}

Strings ResultCodes() {
    Strings codes;
    for (const auto& result : AdminSesionKVT::Instance()->WaitingResults()) codes.push_back(result.directorio);
    return codes;
}

// Needs at least one point, since the line starts at the first.
Curve Line(const std::vector<Vec2>& points) {
    Curve line(points.front());
    for (const Vec2 point : points) line.LineTo(point);
    return line;
}

// Each vowel's trace object alone, on the board of "a".
class Tracing : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // Every section gets an empty clip, so the number of clips matches the number of sections. The
    // board's parent is switched off so that only the trace is left to answer the finger.
    Tracing() {
        trace->SetTraceAudios(std::vector<AudioClipRef>(trace->Sections().size()));
        trace->onCompleted = [this] { outcome += "done "; };
        trace->onError = [this] { outcome += "error "; };
        BoardOf(pupil)->node->Parent()->SetActive(false);
    }

    // Draws the lines in turn and returns what the callbacks reported, such as "done " or "error
    // done ". The reset lets one trace serve many attempts, and the exchange empties the outcome
    // so that nothing leaks into the next one.
    std::string Write(const std::vector<Curve>& lines, Hand hand = {.wobble = 0}) {
        trace->ResetTrace();
        trace->SetTraceInteractive(true);
        for (const Curve& line : lines) Draw(pupil, line, hand);
        pupil.Wait(0.1);
        return std::exchange(outcome, "");
    }

    // The order of these members matters: the slot must be open before the trace is made, and the
    // strokes are taken from the trace.
    Pupil pupil = Open("W02R02A00");
    Ref<LetterTrace> trace = Instantiate("Prefabs/Characters/" + GetParam() + "/trace")->Get<LetterTrace>();
    std::vector<Curve> strokes = StrokesOf(trace);
    std::string outcome;
};

TEST_P(Tracing, AWobblyButRightStrokeIsAccepted) {
    const auto& vowelClips = RPPlayWithVowels().traceIntros;
    // A letter without an entry in the vowels' table is expected to have three sections.
    const size_t clips = vowelClips.contains(GetParam()) ? vowelClips.at(GetParam()).size() : 3;
    EXPECT_EQ(trace->Sections().size(), clips) << "one clip for each section";
    // A steady finger lands exactly on the joints, and never comes closer than that.
    EXPECT_EQ(Write(strokes), "done ");
    for (unsigned seed = 0; seed < 40; ++seed) {
        // The speed grows with the seed, from 2 to 17.6, so slow and fast fingers are both tried.
        // Seed 10, for example, draws at 6. The fixed seeds make a failure repeatable.
        const Hand hand{.wobble = 16, .speed = 2 + 0.4f * seed, .seed = seed};
        EXPECT_EQ(Write(strokes, hand), "done ") << "seed " << seed;
    }
}

TEST_P(Tracing, AQuickFingerMayPassAJointBetweenTwoFrames) {
    trace->SetTraceInteractive(true);
    // True while the finger is up, so that a new press comes only where a stroke begins. A section
    // that does not end its stroke hands the pressed finger on to the next.
    bool lifted = true;
    for (const LetterTrace::Section& section : trace->Sections()) {
        // A section's curve is in the trace's own space and must be converted for the finger; the
        // strokes of the fixture are used as they are.
        const auto inWorld = [this](Vec2 point) { return Vec2(trace->node->ToWorld({point, 0})); };
        std::vector<Vec2> points = section.curve.PointsEvery(39);
        if (lifted) pupil.Press(inWorld(points.front()));
        // No frame shows the finger on a joint: only a stride before it and a stride after.
        if (!section.endsStroke) points.pop_back();
        // The first point is skipped because it is either the press just made or the joint that no
        // frame may show.
        for (const Vec2 point : points | std::views::drop(1)) pupil.Move(inWorld(point));
        lifted = section.endsStroke;
        if (lifted) pupil.Release();
    }
    pupil.Wait(0.1);
    EXPECT_EQ(outcome, "done ");
}

TEST_P(Tracing, AStrokeMayBeginAtTheCursorsEdge) {
    std::vector<Vec2> points = strokes.front().Points();
    // The finger lands 42 behind the start, against the stroke's direction, and then runs through
    // the start into the letter.
    points.insert(points.begin(), points.front() - 42.0f * strokes.front().DirectionAt(0));
    strokes.front() = Line(points);
    EXPECT_EQ(Write(strokes), "done ");
}

// A stroke that the board stops is no error, and the letter waits for its start again.
TEST_P(Tracing, AStoppedStrokeIsNoError) {
    trace->ResetTrace();
    trace->SetTraceInteractive(true);
    const std::vector<Vec2> points = strokes.front().Points();
    pupil.Press(points.front());
    // At most three moves, which leaves the stroke under way when the board stops it.
    for (size_t index = 1; index < std::min<size_t>(points.size(), 4); ++index) pupil.Move(points.at(index));
    // The stop comes before the finger lifts; the release that follows must then report nothing.
    trace->StopTrace();
    pupil.Release();
    pupil.Wait(0.1);
    EXPECT_EQ(outcome, "");
    EXPECT_EQ(Write(strokes), "done ");
}

// A stroke must start on the letter: its first target, the next of those that lie 30 apart, counts only within 10, and
// the finger may fall back from it by 24.
TEST_P(Tracing, AStrokeMustFindItsFirstTarget) {
    const Curve& section = trace->Sections().front().curve;
    const auto inWorld = [this](Vec2 point) { return Vec2(trace->node->ToWorld({point, 0})); };
    const Vec2 start = inWorld(section.At(0));
    // The direction from the second target back through the start, so a step along it leads off
    // the letter.
    const Vec2 away = glm::normalize(start - inWorld(section.PointsEvery(30).at(1)));
    const auto strayingBy = [&](float distance) {
        std::vector<Vec2> points = strokes.front().Points();
        // The line goes from the start out to the stray point, then back to the start and on along
        // the letter. Straying by 20 stays within the 24 allowed; 30 goes beyond it.
        points.insert(points.begin(), {start, start + distance * away});
        return Line(points);
    };
    std::vector<Vec2> beside = strokes.front().Points();
    // Turns the direction by a right angle and shifts the whole stroke 30 to the side, three times
    // the 10 within which the first target counts.
    for (Vec2& point : beside) point += 30.0f * Vec2(-away.y, away.x);

    // Slow enough to reach every corner of the line.
    const auto writeWithFirst = [&](const Curve& first) {
        // Only the first line is replaced. The right ones after it are still drawn and may add
        // words of their own, which is why the refusals below look only at how the outcome starts.
        std::vector<Curve> lines = strokes;
        lines.front() = first;
        return Write(lines, {.wobble = 0, .speed = 1});
    };
    EXPECT_THAT(writeWithFirst(strayingBy(30)), testing::StartsWith("error")) << "it strayed too far";
    EXPECT_THAT(writeWithFirst(Line(beside)), testing::StartsWith("error")) << "it ran beside the letter";
    EXPECT_EQ(writeWithFirst(strayingBy(20)), "done ") << "it came back in time";
}

TEST_P(Tracing, AWrongStrokeIsRefused) {
    const Curve& first = strokes.front();
    const Vec2 start = first.At(0);
    std::vector<Vec2> half = first.PointsEvery(5);
    half.resize(half.size() / 2);
    std::vector<Vec2> backwards = first.PointsEvery(5);
    // With the start added last, the reversed line still begins on the cursor, then jumps to the
    // far end and runs back. It is thus refused for its direction and not for a missed cursor.
    backwards.push_back(start);
    std::ranges::reverse(backwards);
    std::vector<Vec2> detour = first.PointsEvery(5);
    // One extra point, 350 to the left, in the middle of an otherwise right stroke.
    detour.insert(detour.begin() + std::ssize(detour) / 2, first.At(0.5f) + Vec2(-350, 0));

    const std::map<std::string, Curve> wrong = {{"lifted halfway", Line(half)},
                                                {"backwards", Line(backwards)},
                                                {"a detour", Line(detour)},
                                                {"a dash", Line({start, start + Vec2(400, 0)})}};
    // Each attempt starts from a reset trace, so the order of the map does not matter. An error
    // must come first and "done" must not follow it.
    for (const auto& [name, line] : wrong) {
        EXPECT_THAT(Write({line}),
                    testing::AllOf(testing::StartsWith("error"), testing::Not(testing::HasSubstr("done"))))
            << name;
    }
    // A press 90 below the start does not take hold of the cursor, so it is neither right nor
    // wrong and nothing is reported.
    EXPECT_EQ(Write({Line({start + Vec2(0, -90), start + Vec2(90, -90)})}), "") << "it missed the cursor";
}

// The letter itself ends the test's name, for which googletest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Vowels, Tracing, testing::Values("a", "e", "i", "o", "u"),
                         [](const auto& row) { return row.param; });
INSTANTIATE_TEST_SUITE_P(Consonants, Tracing, testing::Values("p", "l", "m"),
                         [](const auto& row) { return row.param; });
INSTANTIATE_TEST_SUITE_P(AutumnConsonants, Tracing, testing::Values("NH", "h"),
                         [](const auto& row) { return row.param; });

// The paper is lined as at school, the same for every letter: a small letter stays below the dashed middle line, with
// the top line above it to show how far a tall one rises.
TEST_F(GameTest, ASmallLetterStaysBelowTheMiddleLineAndATallOneRisesToTheTop) {
    const Pupil pupil = Open("W02R02A00");
    // Zero means not yet known. The first letter sets the height, and every letter must then match
    // it within 1.
    float smallHeight = 0;
    for (const auto& [letter, tall] : std::vector<std::pair<std::string, bool>>{{"a", false},
                                                                                {"e", false},
                                                                                {"o", false},
                                                                                {"m", false},
                                                                                {"w", false},
                                                                                {"x", false},
                                                                                {"l", true},
                                                                                {"b", true},
                                                                                {"d", true},
                                                                                {"h", true},
                                                                                {"t", true}}) {
        const Ref<LetterTrace> trace = Instantiate("Prefabs/Characters/" + letter + "/trace")->Get<LetterTrace>();
        const auto lineAt = [&](const char* name) { return trace->node->Child(name)->localPosition.y; };
        const float base = lineAt("BaseLine"), middle = lineAt("MiddleLine"), top = lineAt("TopLine");
        float highest = base;
        for (const LetterTrace::Section& section : trace->Sections())
            for (const Vec2 point : section.curve.Points()) highest = std::max(highest, point.y);
        if (smallHeight == 0) smallHeight = middle - base;
        EXPECT_NEAR(middle - base, smallHeight, 1) << letter;
        EXPECT_TRUE(trace->node->Child("TopLine")->ActiveSelf()) << letter;
        EXPECT_GT(top - middle, middle - base) << letter;
        if (tall) {
            // With the base at 0, the middle line at 100 and the top at 210, a tall letter must
            // reach above 125 but stay under 210, while a small one stays under 100.
            EXPECT_GT(highest, middle + (middle - base) / 4) << letter;
            EXPECT_LT(highest, top) << letter;
        } else {
            EXPECT_LT(highest, middle) << letter;
        }
    }
}

class VowelBoard : public GameTest {
protected:
    VowelBoard() { AwaitTurn(pupil); }

    Pupil pupil = Open("W02R02A00");
};

TEST_F(VowelBoard, EachModeSendsItsResultOnce) {
    // The modes are played in the reverse order of their codes, so the expected list shows that
    // the suffix belongs to the mode and not to the turn: COLORING is P04 even when it comes
    // first. Going back to KARAOKE afterwards must add nothing.
    for (const LetterMode mode : {COLORING, KARAOKE, TRACE, SHIP}) CompleteMode(pupil, mode);
    CompleteMode(pupil, KARAOKE);
    EXPECT_THAT(ResultCodes(), ElementsAre("MW02R02A00P04", "MW02R02A00P03", "MW02R02A00P02", "MW02R02A00P01"));
}

// The e board of world 3 sends its modes under the codes of its own road.
TEST_F(GameTest, TheBoardOfTheVowelESendsEachModeOnceUnderItsOwnCode) {
    Pupil pupil = Open("W03R03A00");
    AwaitTurn(pupil);
    for (const LetterMode mode : {SHIP, TRACE, KARAOKE, COLORING}) CompleteMode(pupil, mode);
    CompleteMode(pupil, TRACE);
    // The slot is on road 03, but its codes say R02.
    EXPECT_THAT(ResultCodes(), ElementsAre("MW03R02A00P01", "MW03R02A00P02", "MW03R02A00P03", "MW03R02A00P04"));
}

// The o board of world 7 likewise, and its own result goes last under the road's code.
TEST_F(GameTest, TheBoardOfTheVowelOSendsEachModeOnceUnderItsOwnCode) {
    Pupil pupil = Open("W07R03A00");
    AwaitTurn(pupil);
    for (const LetterMode mode : {TRACE, SHIP, COLORING, KARAOKE}) CompleteMode(pupil, mode);
    CompleteMode(pupil, SHIP);
    // World and road both differ from the slot's: W07R03 is sent as MW05R02. The suffixes again
    // follow the modes, with TRACE as P02 and SHIP as P01.
    EXPECT_THAT(ResultCodes(), ElementsAre("MW05R02A00P02", "MW05R02A00P01", "MW05R02A00P04", "MW05R02A00P03"));
    pupil.PlayToTheEnd();
    EXPECT_THAT(ResultCodes(),
                ElementsAre("MW05R02A00P02", "MW05R02A00P01", "MW05R02A00P04", "MW05R02A00P03", "MW05R02A00"));
}

TEST_F(VowelBoard, AQuickFingerHearsEachStrokeNamedWhole) {
    CompleteMode(pupil, TRACE);
    EXPECT_EQ(CountHeard(pupil.Heard(), "/traceintroa0"), 6) << "the demonstration's three and her own";
    EXPECT_THAT(SpokenOver(pupil.Heard()), testing::IsEmpty());
}

// She would hear the clip's first syllable, the wrong-answer sound, and the clip again at her next touch.
TEST_F(VowelBoard, ATapOnTheCursorStartsNoStrokesClip) {
    ChooseMode(pupil, TRACE);
    AwaitTurn(pupil);
    const Ref<Node> cursor = pupil.Activity<PlayWithCharacter>()->Board()->Trace()->node->Child("Cursor");
    const auto strokeClips = [&] { return CountHeard(pupil.Heard(), "/traceintroa0"); };
    // Clips may have played before the tap, so the count is compared with its earlier value and
    // not with zero.
    const auto before = strokeClips();
    pupil.Tap(cursor);
    pupil.Wait(1);
    EXPECT_EQ(strokeClips(), before);
    EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("sfx_bad"));
}

TEST_F(VowelBoard, ThePawWaitsForPaintAndASecondTapOnAPotRubsOut) {
    ChooseMode(pupil, COLORING);
    AwaitTurn(pupil);
    const Ref<Node> head = pupil.At("Coloring/Region7");
    const Vec2 onHead = head->Get<Collider>()->WorldBounds().Center();
    pupil.Tap(pupil.At("PaintButtons/Button01"));
    pupil.TapAt(onHead);
    EXPECT_EQ(head->Get<Sprite>()->color.ToHex(), "FDD517");

    // The second tap on the same pot turns the finger into a rubber, and the tap on the head takes
    // its colour off again. With nothing left painted, the action button must answer with the
    // spoken hint and must not complete the mode.
    pupil.Tap(pupil.At("PaintButtons/Button01"));
    pupil.TapAt(onHead);
    pupil.Tap(pupil.At("ActionButton"));
    EXPECT_THAT(pupil.Heard().back().key, testing::EndsWith("eligecolorypinta"));
    EXPECT_FALSE(pupil.Activity<PlayWithCharacter>()->IsModeComplete(COLORING));
}

TEST_F(VowelBoard, ATapJustOffASmallRegionPaintsIt) {
    ChooseMode(pupil, COLORING);
    AwaitTurn(pupil);
    const Ref<Node> sting = pupil.At("Coloring/Region2");
    const Rect area = sting->Get<Collider>()->WorldBounds().Flat();
    pupil.Tap(pupil.At("PaintButtons/Button01"));
    // The point is just inside the top right corner of the region's bounding box, 10 in from the
    // side and 5 down from the top.
    pupil.TapAt({area.max.x - 10, area.max.y - 5});
    EXPECT_EQ(sting->Get<Sprite>()->color.ToHex(), "FDD517");
}

TEST_F(VowelBoard, TheWordIsShownInTheFormThatSheTaps) {
    const Ref<Sprite> word = pupil.Activity<PlayWithCharacter>()->Board()->RightSquareBottomSpriteText();
    ASSERT_TRUE(word);
    EXPECT_EQ(word->Collection(), "Sprites/Characters/A/Words");
    // The word starts in the top left form, so the loop below taps only the other three.
    EXPECT_EQ(word->Name(), "abeja_TL");
    EXPECT_TRUE(word->Enabled());
    for (const auto& [form, shown, lined] : {std::tuple("TopRight", "abeja_TR", true),
                                             {"BottomLeft", "abeja_BL", false},
                                             {"BottomRight", "abeja_BR", false}}) {
        pupil.TapAt(pupil.At(fmt::format("CharacterVariation00/{}Character", form))->Position());
        EXPECT_EQ(word->Name(), shown);
        EXPECT_EQ(pupil.At("BottomTexts")->Child("Rectangle")->ActiveSelf(), lined)
            << "cursive stands on copybook lines";
    }
    // Only the first letter of the pair is raised, and a letter outside ASCII gets its capital
    // too.
    EXPECT_EQ(WriteInForm("ll", WrittenForm::CursiveCapital), "Ll");
    EXPECT_EQ(WriteInForm("ñ", WrittenForm::PrintCapital), "Ñ");
}

class FiveVowels : public GameTest {
protected:
    // It takes the place of the slot's own activity, before that has begun.
    Pupil OpenFiveVowels() {
        // Opens the slot through the driver and steps in as soon as its activity exists, which may
        // take up to 5 seconds. The pupil is made only after the swap and a short pause, when the
        // five vowels stand in its place.
        Do("open W02R02A00");
        EXPECT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Scene::FindFirst<IBaseGameLogic>()); }, 5));
        Destroy(Scene::FindFirst<IBaseGameLogic>()->node);
        Instantiate("Prefabs/World02/Road02/Activity00/FiveVowels");
        driver->Wait(0.1);
        return Pupil(*driver, Pupil::Skill::Good);
    }

    // The vowel must occur in the banner's text, since its place there gives the rectangle to tap.
    // The point is 39 to the right of the middle, just within the half width of 40. The turn is
    // awaited again afterwards, so the caller finds the board ready.
    void TapVowel(const std::string& vowel) {
        AwaitTurn(pupil);
        const Ref<RichText> banner = Scene::Get("Text01")->Get<RichText>();
        const Vec2 middle = banner->CharacterRect(static_cast<int>(banner->PlainText().find(vowel))).Center();
        // Even the narrow "i" answers as a button of 80 would.
        pupil.TapAt(middle + Vec2(39, 0));
        AwaitTurn(pupil);
    }

    void OpenAndCancelTheExitDialog() {
        pupil.Tap(pupil.At("MapButton"));
        // Leaves the dialog time to appear before its button is tapped.
        pupil.Wait(1.5);
        pupil.Tap(pupil.At("CancelBttn"));
    }

    Pupil pupil = OpenFiveVowels();
};

TEST_F(FiveVowels, SheLeavesOnceEveryVowelIsDone) {
    AwaitTurn(pupil);
    // The dialog is cancelled before the first vowel, so everything that follows also shows that
    // the activity can still be played after it.
    OpenAndCancelTheExitDialog();
    for (const std::string vowel : {"i", "a", "u", "e", "o"}) {
        // Checked before each vowel, so even with four of the five done there must be no way out
        // yet.
        EXPECT_FALSE(Scene::Find("ToNextActivityButton"));
        TapVowel(vowel);
        // Tracing comes last: the banner that it hid must come back.
        for (const LetterMode mode : {SHIP, KARAOKE, COLORING, TRACE}) CompleteMode(pupil, mode);
        EXPECT_TRUE(pupil.Activity<PlayWithVowels>()->IsCharacterComplete(vowel));
    }
    // A finished vowel can be opened again, and doing so must not undo the completion.
    TapVowel("a");
    EXPECT_TRUE(pupil.Activity<PlayWithVowels>()->AreAllModesComplete());

    pupil.Tap(pupil.At("ToNextActivityButton"));
    EXPECT_TRUE(pupil.Done());
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
    // Twenty modes were completed, four for each of five vowels, yet the only code waiting is the
    // activity's own.
    EXPECT_THAT(ResultCodes(), ElementsAre("MW02R02A00")) << "a mode with no code sends no result";
}

TEST_F(GameTest, AConsonantsTableNamesItsLetter) {
    Do("open W02R02A00");
    RPPlayWithConsonants table;
    table.characters = {"ñ"};
    // The strings are built from the characters set above, so the order of the two lines matters.
    // The letter shows as "Ñ" in the text but as "NH" in the sound's path.
    table.SetStringsForCharacter();
    EXPECT_EQ(table.textQuibGameObjective, "Toca los botones y juega con la Ñ.");
    EXPECT_EQ(table.audioQuibGameObjective, "Sounds/Characters/NH/tocajuega");
    table.SetWordsBycharacter("ñ", {"ñandú"});
    // A letter with an empty list of words is refused by an exception.
    EXPECT_THROW(table.SetWordsBycharacter("ñ", {}), std::invalid_argument);
}

}  // namespace
}  // namespace quimbor
