/*
 * Checks the syllable spinners at three levels: the tables that feed them, the rules for writing
 * and comparing a syllable, and whole exercises played in an open activity. The table tests build
 * each link directly and compare its grid, texts and clip paths with those of the links before it.
 * The played tests read the forms on screen, reduce them to bare lower-case syllables and press
 * through a simulated pupil, so each read has to wait until the turn is open. Chance draws are
 * repeated over fixed seeds, while a probe subclass writes chosen forms where an exact spelling
 * matters.
 */
#include <set>

#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "players/world03/road03_spinners.h"
#include "support/unicode.h"
#include "templates/letters/activity_spinner.h"
#include "templates/letters/spinner_chain/d_b.h"
#include "templates/letters/spinner_chain/m_p_l.h"
#include "templates/letters/spinner_chain/s_n_t.h"
#include "worlds/world03/road03/spinner_tables.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The l link comes third, after m and p, so it has 3 rows of 5, which makes 15 syllables. The
// preloaded lists hold only the 10 of the two earlier links, and the new row is appended behind
// them. A change in an earlier link therefore shows up here as well.
TEST(SpinnerTables, EachLinkAddsItsConsonantAndLeavesTheEarlierOnesAsTheyWere) {
    RPW03R03A09 table;
    EXPECT_EQ(table.introLetter, "l");
    EXPECT_EQ(table.introWords.front(), "lana");
    EXPECT_EQ(table.introVowels, (Strings{"a", "e", "i", "o", "u"}));
    ASSERT_EQ(table.textMatrix.size(), 3);
    EXPECT_EQ(table.textMatrix.at(1), (Strings{"Pa", "Pe", "Pi", "Po", "Pu"}));
    EXPECT_THAT(table.spinTexts,
                ElementsAre("Ma", "Me", "Mi", "Mo", "Mu", "Pa", "Pe", "Pi", "Po", "Pu", "La", "Le", "Li", "Lo", "Lu"));
    // The instruction and the hint use the same clips, keyed by the syllable as it is written in
    // the grid ("Ma"), while the file name is lower case ("ma").
    EXPECT_EQ(table.spinInstAudios, table.spinHintAudios);
    EXPECT_EQ(table.spinInstAudios.size(), 15);
    EXPECT_EQ(table.spinInstAudios.at("Ma"), "Sounds/World03/Road03/Silabas/ma");
    EXPECT_EQ(table.spininstAudiosPreload.size(), 10);
    EXPECT_EQ(table.spinTextsPreload.size(), 10);
    EXPECT_EQ(table.backgroundColor, Color::Hex(0xFFCCB3));
    EXPECT_EQ(table.progressLimit, 8);

    // One link earlier the same sums are 5 preloaded from m and 10 in all.
    RPW03R03A05 p;
    EXPECT_EQ(p.spinHintAudiosPreload.size(), 5);
    EXPECT_EQ(p.spinHintAudios.size(), 10);
    // Until GenerateLastSyllableSet runs, the set is five empty strings rather than an empty list,
    // so reading it too early gives blanks and no error.
    EXPECT_EQ(p.lastSyllableSet, Strings(5));
    p.GenerateLastSyllableSet();
    EXPECT_EQ(p.lastSyllableSet, (Strings{"Pa", "Pe", "Pi", "Po", "Pu"}));
}

// The syllables of the grid that no clip says.
const Strings kUnsaid = {"Il", "Ol", "Ul", "Os", "In", "On"};

// s, n and t go on from l: each link writes its whole grid anew, keeps the syllables before it with their clips in
// world 3's folder, and adds its own in world 4's, leaving out those that nothing says.
TEST(SpinnerTables, TheSNAndTLinksGoOnFromTheL) {
    // `before` counts the syllables taken over from the earlier link and `after` the total, so
    // each row's `before` is the `after` of the row above: 15, 26, 34, 39. The totals are the
    // grid's cells less the unsaid ones: for s, 6 rows of 5 are 30, less Il, Ol, Ul and Os gives
    // 26; for n, 40 less all six gives 34; for t, 45 less six gives 39.
    struct Case {
        std::function<std::unique_ptr<ResourcePathSpinners>()> make;
        std::string letter;
        size_t rows, before, after;
        std::string fifthRow;
    };
    const Case cases[] = {
        {[] { return std::make_unique<RPW04R03A01>(); }, "s", 6, 15, 26, "As"},
        {[] { return std::make_unique<RPW04R03A05>(); }, "n", 8, 26, 34, "Sa"},
        {[] { return std::make_unique<RPW04R03A09>(); }, "t", 9, 34, 39, "Sa"},
    };
    for (const Case& link : cases) {
        SCOPED_TRACE(link.letter);
        const std::unique_ptr<ResourcePathSpinners> table = link.make();
        EXPECT_EQ(table->introLetter, link.letter);
        EXPECT_EQ(table->introWords.size(), 5);
        ASSERT_EQ(table->textMatrix.size(), link.rows);
        for (const Strings& row : table->textMatrix) EXPECT_EQ(row.size(), 5);
        // The fifth row shows that a grid is not just the earlier one with rows added: it starts
        // with "As" in the s link but with "Sa" in the n and t links.
        EXPECT_EQ(table->textMatrix.at(4).at(0), link.fifthRow);
        // This has to run before lastSyllableSet is read. The result is the row of the link's own
        // letter, looked up by its capital.
        table->GenerateLastSyllableSet();
        EXPECT_EQ(table->lastSyllableSet, ResourcePathSpinners::RowOf(ToUpper(link.letter)));

        EXPECT_EQ(table->spinTextsPreload.size(), link.before);
        ASSERT_EQ(table->spinTexts.size(), link.after);
        // The first 15 texts must be those of the l link in the same order, not merely the same
        // set.
        EXPECT_EQ(Strings(table->spinTexts.begin(), table->spinTexts.begin() + 15), RPW03R03A09().spinTexts);
        EXPECT_EQ(table->spinInstAudios, table->spinHintAudios);
        EXPECT_EQ(table->spinInstAudios.size(), link.after);
        EXPECT_EQ(table->spinInstAudios.at("Ma"), "Sounds/World03/Road03/Silabas/ma");
        // "Al" ends in l but was first added by the s link, so its clip lies in world 4's folder,
        // unlike that of "La".
        EXPECT_EQ(table->spinInstAudios.at("Al"), "Sounds/World04/Road03/Silabas/al");
        EXPECT_EQ(table->spinInstAudios.at(ToUpper(link.letter) + "u"),
                  "Sounds/World04/Road03/Silabas/" + link.letter + "u");
        for (const Strings& row : table->textMatrix) {
            for (const std::string& syllable : row) {
                // Both sides are bools, so "not equal" means exactly one holds: a syllable in the
                // grid either has a clip or is listed in kUnsaid. It fails for a missing clip as
                // well as for a clip given to a syllable listed as unsaid.
                EXPECT_NE(table->spinInstAudios.contains(syllable), Utils::ArrayContains(kUnsaid, syllable))
                    << syllable;
            }
        }
    }
}

// The flat tables are separate classes with their own data, so they are compared with the chained
// ones here: the l table by its texts, the p table by its 2 rows and the m table by its 5 clips.
TEST(SpinnerTables, TheFlatTablesHoldTheSameSyllables) {
    ResourcePathsW03R03A09 table;
    EXPECT_EQ(table.spinTexts, RPW03R03A09().spinTexts);
    EXPECT_EQ(table.TipoDEJuego, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(ResourcePathsW03R03A05().textMatrix.size(), 2);
    EXPECT_EQ(ResourcePathsW03R03A01().spinInstAudios.size(), 5);
}

// Underscores are dropped wherever they stand, and capitals are lowered, so "_Pa" and "P_a" both
// become "pa". The double r stays, which keeps "rra" apart from "ra". An empty text gives the key
// "fail" instead of an empty one.
TEST(SpinnerTexts, ASyllableIsComparedWithoutItsMarksOrCase) {
    const std::pair<std::string, std::string> cases[] = {
        {"_Pa", "pa"},   {"P_a", "pa"},   {"Ma", "ma"},    {"_Que", "que"}, {"_Gue", "gue"}, {"_Ga", "ga"},
        {"_Cha", "cha"}, {"_Lla", "lla"}, {"_Rra", "rra"}, {"Rra", "rra"},  {"rra", "rra"},  {"", "fail"}};
    for (const auto& [written, key] : cases) EXPECT_EQ(ActivitySpinner::NormalizeSyllable(written), key) << written;
    // This step on its own lowers "Rra" but keeps a leading underscore and leaves other syllables
    // such as "Ma" untouched, so it does not replace NormalizeSyllable.
    EXPECT_EQ(ActivitySpinner::SpecialCaseOverrideRedux("Rra"), "rra");
    EXPECT_EQ(ActivitySpinner::SpecialCaseOverrideRedux("_Rra"), "_rra");
    EXPECT_EQ(ActivitySpinner::SpecialCaseOverrideRedux("Ma"), "Ma");
}

// A spinner that writes the forms it is told, in place of those drawn by chance.
class SpinnerProbe : public GameLogic<RPW03R03A05, ActivitySpinner> {
public:
    bool Ready() const { return _ready; }

    // "Text_4" for the centre, then one form for each button.
    void WriteInForms(const std::string& model, const Strings& options, int center, const std::vector<int>& forms) {
        // Every form in the room is blanked first. Options() reports whatever is not empty, so
        // text left from an earlier call would turn up as an extra option.
        for (const Ref<RichText>& form : _go->GetAllInTree<RichText>()) Write(form, "");
        // The model, the centre form and the button forms are set before WriteTexts, which works
        // on these members. `forms` must not be longer than the list of buttons, since the checked
        // at() would throw.
        _currentText = model;
        _centerText = _go->Child(fmt::format("Center/Text_{}", center))->Get<RichText>();
        for (size_t i = 0; i < forms.size(); ++i) {
            _buttonTexts.at(i) = _buttonObjects.at(i)->Child(fmt::format("Text_{}", forms.at(i)))->Get<RichText>();
        }
        WriteTexts(model, options);
    }
    // Read back after writing, because WriteTexts may change the model: a "Rra" that went in can
    // come out as "Ra".
    std::string Model() const { return _currentText; }
    // Lists the written forms in button order, each with the name of its node, as in
    // "Text_1:_Rra". The name shows which form was really used, which may differ from the one
    // asked for.
    Strings Options() const {
        Strings written;
        for (const Ref<Node>& button : _buttonObjects) {
            for (const Ref<RichText>& form : button->GetAllInTree<RichText>()) {
                if (!form->text.empty()) written.push_back(form->node->name + ":" + Written(form));
            }
        }
        return written;
    }
    std::string Text(const std::string& path) const { return Written(_go->Child(path)->Get<RichText>()); }

private:
    // With both overrides empty, no exercise is drawn over the forms the test has written, and a
    // press is not judged.
    void NextText() override {}
    Routine<> ButtonCheck(Ref<Node>) override { co_return; }
};

QUIMBOR_COMPONENT(SpinnerProbe);

class SyllableSpinnerTest : public GameTest {
protected:
    // Each form of a place that shows something, as "Text_2:P_a".
    static Strings Shown(Ref<Node> place) {
        // Looks only at direct children that carry a text. The underscores are kept, since the
        // tests of looks and spelling depend on them.
        Strings shown;
        for (const Ref<Node>& child : place->Children()) {
            const Ref<RichText> form = child->TryGet<RichText>();
            if (form && !form->text.empty()) shown.push_back(child->name + ":" + form->PlainText());
        }
        return shown;
    }

    static std::string Syllable(Ref<Node> place) {
        // The first 7 characters are the form's name and colon: "Text_2:P_a" gives "P_a", then
        // "p_a", then "pa". A form name of another length would break the cut, and a place with
        // nothing written makes at(0) throw.
        std::string shown = ToLower(Shown(place).at(0).substr(7));
        std::erase(shown, '_');
        return shown;
    }

    void Answer(Pupil::Skill skill) {
        // A second pupil on the same driver plays the same scene with another skill, so a test can
        // mix misses and right presses within one activity.
        Pupil answering(*driver, skill);
        AwaitOpenTurn(answering);
        PressTheSameSyllable(answering);
        answering.Wait(0.1);
    }
};

TEST_F(SyllableSpinnerTest, EachExerciseOffersOneRowWhoseEverySyllableIsWrittenOnce) {
    Pupil pupil = Open("W03R03A09");
    const Strings rows[] = {
        {"ma", "me", "mi", "mo", "mu"}, {"pa", "pe", "pi", "po", "pu"}, {"la", "le", "li", "lo", "lu"}};
    // Starts empty, so the first model always passes the check against its predecessor.
    std::string previous;
    for (int exercise = 0; exercise < 8; ++exercise) {
        AwaitOpenTurn(pupil);
        const Ref<Node> spinner = pupil.Activity()->node->Child(0);
        ASSERT_EQ(spinner->name, "Spinner");
        EXPECT_EQ(spinner->Child("Buttons")->ChildCount(), 5);
        Strings options;
        for (const Ref<Node>& button : spinner->Child("Buttons")->Children()) {
            EXPECT_EQ(Shown(button).size(), 1) << button->name;
            options.push_back(Syllable(button));
        }
        // The buttons may hold the row in any order. Vowel order is also alphabetical, so the
        // sorted options can be compared with the rows above as they stand.
        std::ranges::sort(options);
        EXPECT_TRUE(Utils::ArrayContains(rows, options)) << fmt::format("{}", fmt::join(options, " "));
        if (exercise % 2 == 0) EXPECT_EQ(options, rows[2]) << "the even ones are the newest letter's";
        const std::string model = Syllable(spinner->Child("Center"));
        EXPECT_TRUE(Utils::ArrayContains(options, model));
        EXPECT_NE(model, previous);
        previous = model;
        PressTheSameSyllable(pupil);
        pupil.Wait(0.1);
    }
}

// Matching two equal shapes is not reading.
TEST_F(SyllableSpinnerTest, TheRightOptionNeverLooksJustLikeTheModel) {
    // A look is the font together with the marked text, such as "true Pa" for cursive and "false
    // Pa" otherwise. Syllable() would not do here, because it drops the marks that make two forms
    // differ.
    const auto look = [](Ref<Node> place) {
        for (const Ref<Node>& child : place->Children()) {
            const Ref<RichText> form = child->TryGet<RichText>();
            if (form && !form->text.empty())
                return fmt::format("{} {}", form->font == Font::Cursive, form->PlainText());
        }
        return std::string();
    };
    // The forms are drawn by chance, so 4 seeds of 8 exercises give 32 draws, each repeatable from
    // the seed in the failure message.
    for (const unsigned seed : {1, 2, 3, 4}) {
        Restart(seed);
        Pupil pupil = Open("W03R03A05");
        for (int exercise = 0; exercise < 8; ++exercise) {
            AwaitOpenTurn(pupil);
            const Ref<Node> spinner = pupil.At("Spinner");
            for (const Ref<Node>& button : spinner->Child("Buttons")->Children()) {
                EXPECT_NE(look(button), look(spinner->Child("Center"))) << "seed " << seed << ", " << button->name;
            }
            PressTheSameSyllable(pupil);
            pupil.Wait(0.1);
        }
    }
}

TEST_F(SyllableSpinnerTest, AMissShowsTheFourFormsAndASecondFlashesTheAnswerAndSaysIt) {
    Pupil pupil = Open("W03R03A05");
    AwaitOpenTurn(pupil);
    const Ref<Node> first = pupil.At("Spinner/Buttons/Btn00");
    const Vec3 before = first->localPosition;
    pupil.Wait(1);
    EXPECT_GT(glm::distance(first->localPosition, before), 50) << "the options turn, a sixteenth of the way a second";
    const Ref<Node> hint = pupil.At("Spinner/Center/HintText");
    Answer(Pupil::Skill::Bad);
    ASSERT_TRUE(pupil.WaitUntil([&] { return hint->Get<Sprite>()->visible; }, 5));
    EXPECT_EQ(Shown(hint).size(), 4);
    EXPECT_TRUE(pupil.WaitUntil([&] { return !hint->Get<Sprite>()->visible; }, 5));
    Answer(Pupil::Skill::Good);
    // A miss followed by the right press earns 1 point instead of 2.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);

    // Answer waits for an open turn, so these two misses fall on the next exercise, not on the one
    // just solved.
    Answer(Pupil::Skill::Bad);
    Answer(Pupil::Skill::Bad);
    // Taken before the next turn opens, while the centre still shows the missed syllable; later it
    // would be the model of another exercise.
    const std::string model = Syllable(pupil.At("Spinner/Center"));
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Heard().back().key.ends_with("/" + model); }, 5));
    // Gives the syllable of the first button whose flash is visible, or an empty string when none
    // is, so one helper proves both that the right button flashes and that the flash has ended.
    const auto flashing = [&] {
        for (const Ref<Node>& button : pupil.At("Spinner/Buttons")->Children()) {
            if (button->Child("destello")->Get<Sprite>()->visible) return Syllable(button);
        }
        return std::string();
    };
    EXPECT_EQ(flashing(), model);
    AwaitOpenTurn(pupil);
    EXPECT_EQ(flashing(), "");
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 1);
}

TEST_F(SyllableSpinnerTest, NoOptionCanBePressedBehindTheExitDialog) {
    Pupil pupil = Open("W03R03A09");
    AwaitOpenTurn(pupil);
    const Ref<Node> option = pupil.At("Spinner/Buttons/Btn02");
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1);
    // The spot is read after the dialog has opened, because the options turn while a turn is open
    // and an earlier position could be out of date.
    const Vec2 where = Vec2(option->Position());
    for (int press = 0; press < 2; ++press) {
        pupil.TapAt(where);
        pupil.Wait(0.5);
    }
    EXPECT_EQ(pupil.State(), IBaseGameLogic::PAUSE);
    pupil.Tap(pupil.At("CancelBttn"));
    pupil.Wait(1);
    EXPECT_EQ(pupil.State(), IBaseGameLogic::GAME);
    EXPECT_TRUE(option->Get<Button>()->Enabled()) << "the options are as they were";
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 0);
    Answer(Pupil::Skill::Good);
    // The full 2 points prove that neither tap behind the dialog was taken as a press: a counted
    // miss would have left 1 at most.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2);
}

TEST_F(SyllableSpinnerTest, AStrongRIsWrittenWithOneROnlyWhereTheFormSaysSo) {
    Do("open W03R03A05");
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Scene::FindFirst<IBaseGameLogic>()); }, 5));
    // The activity's own logic is removed and the room is built again with the probe in its place,
    // so that only the probe writes to the forms under test.
    Destroy(Scene::FindFirst<IBaseGameLogic>()->node);
    const Ref<SpinnerProbe> probe =
        Instantiate("Prefabs/World03/Road03/Activity05/SyllableSpinnerRoom")->Add<SpinnerProbe>();
    ASSERT_TRUE(driver->WaitUntil([&] { return probe->Ready(); }, 20));
    const Strings options = {"Rre", "Rra", "Rri", "Rro", "Rru"};

    probe->WriteInForms("Rra", options, 4, {1, 1, 2, 3, 3});
    // The options follow the buttons: "Rre" in form 1 becomes "Re", "Rri" in form 2 keeps both
    // r's, and "Rro" and "Rru" in form 3 lose one. The right option, also in form 1, is written
    // "_Rra" rather than "Ra", because the model still has two r's.
    EXPECT_THAT(probe->Options(), ElementsAre("Text_1:Re", "Text_1:_Rra", "Text_2:Rri", "Text_3:Ro", "Text_3:Ru"));
    EXPECT_EQ(probe->Model(), "Rra");
    EXPECT_EQ(probe->Text("Center/Text_4"), "_rra");
    EXPECT_EQ(probe->Text("Center/HintText/Text00"), "Ra");
    EXPECT_EQ(probe->Text("Center/HintText/Text01"), "Rra");
    EXPECT_EQ(probe->Text("Center/HintText/Text02"), "Ra");
    EXPECT_EQ(probe->Text("Center/HintText/Text03"), "_Rra");
    // Both sides come to "rra", so the marked option still counts as the model's syllable. A plain
    // "Ra" would give "ra" and not match.
    EXPECT_EQ(ActivitySpinner::NormalizeSyllable("_Rra"), ActivitySpinner::NormalizeSyllable(probe->Model()));

    // Once the model has taken one r, so do the options after it; the right one moves out of the centre's look.
    probe->WriteInForms("Rra", {"Rra", "Rre", "Rri", "Rro", "Rru"}, 1, {2, 1, 1, 3, 1});
    EXPECT_EQ(probe->Model(), "Ra");
    // The first button was told to use form 2 but ends up in form 1, which is the move away from
    // the centre's look. No option keeps a double r, so "Ra" matches the shortened model.
    EXPECT_THAT(probe->Options(), ElementsAre("Text_1:Ra", "Text_1:_Re", "Text_1:Ri", "Text_3:Ro", "Text_1:Ru"));
    EXPECT_EQ(probe->Text("Center/Text_1"), "Ra");
    EXPECT_EQ(probe->Text("Center/HintText/Text01"), "Ra");
    EXPECT_EQ(probe->Text("Center/HintText/Text03"), "_Ra");
}

// The spinners of s, n and t, and of d and b: the even exercises offer the new letter's row and the odd ones a row of
// the grid; a syllable that nothing says is never asked, and no model comes twice running. A right first press earns 2,
// a right second 1, and two misses nothing, and the exercise still counts.
TEST_F(SyllableSpinnerTest, TheSNAndTSpinnersAskOnlyWhatTheyCanSay) {
    const std::pair<std::string, std::function<std::vector<Strings>()>> slots[] = {
        {"W04R03A01", [] { return RPW04R03A01().textMatrix; }}, {"W04R03A05", [] { return RPW04R03A05().textMatrix; }},
        {"W04R03A09", [] { return RPW04R03A09().textMatrix; }}, {"W05R03A01", [] { return RPW05R03A01().textMatrix; }},
        {"W05R03A05", [] { return RPW05R03A05().textMatrix; }},
    };
    for (const auto& [slot, grid] : slots) {
        std::vector<Strings> rows;
        for (Strings row : grid()) {
            // The grids are brought to the shape of the options on screen, lower case and sorted.
            // Sorting works inside a row only, so the order of the rows survives and the last one
            // is still the newest letter's.
            for (std::string& syllable : row) syllable = ToLower(syllable);
            std::ranges::sort(row);
            rows.push_back(row);
        }
        for (const unsigned seed : {1, 2, 3}) {
            SCOPED_TRACE(fmt::format("{}, seed {}", slot, seed));
            Restart(seed);
            Pupil pupil = Open(slot);
            std::string previous;
            for (int exercise = 0; exercise < 8; ++exercise) {
                AwaitOpenTurn(pupil);
                Strings options;
                for (const Ref<Node>& button : pupil.At("Spinner/Buttons")->Children()) {
                    options.push_back(Syllable(button));
                }
                std::ranges::sort(options);
                EXPECT_TRUE(Utils::ArrayContains(rows, options)) << fmt::format("{}", fmt::join(options, " "));
                if (exercise % 2 == 0) EXPECT_EQ(options, rows.back());
                const std::string model = Syllable(pupil.At("Spinner/Center"));
                EXPECT_TRUE(Utils::ArrayContains(options, model));
                // An unsaid syllable may well appear among the options, since whole rows are
                // offered; it only must not be the model.
                for (const std::string& unsaid : kUnsaid) EXPECT_NE(model, ToLower(unsaid));
                EXPECT_NE(model, previous);
                previous = model;
                // The misses go 0, 1, 2 and round again, so the eight exercises earn 2, 1, 0, 2,
                // 1, 0, 2 and 1, which is 9.
                const int misses = exercise % 3;
                for (int miss = 0; miss < misses; ++miss) Answer(Pupil::Skill::Bad);
                // After two misses the spinner goes on by itself. A right press here would wait
                // for the next turn and be counted for the following exercise.
                if (misses < 2) Answer(Pupil::Skill::Good);
            }
            ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
            EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 2 + 1 + 0 + 2 + 1 + 0 + 2 + 1);
        }
    }
}

// The m spinner's slot is on no road.
TEST_F(SyllableSpinnerTest, TheMSpinnerAsksOnlyForM) {
    Pupil pupil = Open("W03R03A01M", Pupil::Skill::Good);
    for (int exercise = 0; exercise < 8; ++exercise) {
        AwaitOpenTurn(pupil);
        EXPECT_EQ(Syllable(pupil.At("Spinner/Center")).at(0), 'm');
        PressTheSameSyllable(pupil);
        pupil.Wait(0.1);
    }
    ASSERT_TRUE(pupil.WaitUntil([&] { return pupil.Done(); }, 30));
    // Eight exercises solved at the first press give 2 points each.
    EXPECT_EQ(pupil.Activity()->ScoreEncapsulation(), 16);
}

}  // namespace
}  // namespace quimbor
