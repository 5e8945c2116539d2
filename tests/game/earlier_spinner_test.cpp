/*
 * Checks the spinner activity opened as W03R03A05Early: how it compares syllables, how it writes
 * the model in the centre, and what the dialog behind the map button does to its options. The
 * fixture opens the activity and waits for an open turn, so tests begin with a game in play. The
 * writing test drives the script directly, while the dialog test works through taps and waits.
 */
#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "game/game_fixture.h"
#include "players/world03/road03_spinners.h"
#include "templates/letters/clase_herencia.h"

namespace quimbor {
namespace {

using testing::Contains;
using testing::Each;
using testing::IsSubsetOf;

class EarlierSpinnerTest : public GameTest {
protected:
    EarlierSpinnerTest() : pupil(Open("W03R03A05Early")), script(pupil.Activity<ClaseHerenciaScript>()) {
        AwaitOpenTurn(pupil);
    }

    // How the model is written in the centre, over many draws of its forms.
    std::set<std::string> CenterForms(const std::string& model) {
        std::set<std::string> forms;
        // One draw shows only some of the forms, so many are gathered in a set, where repeats
        // collapse.
        for (int draw = 0; draw < 40; ++draw) {
            script->_currentText = model;
            script->SetTexts(0, model, Strings(script->buttonsTextCount(), "Lo"));
            const Ref<Node> center = pupil.At("Spinner/Center");
            for (const Ref<RichText>& form : center->GetAllInTree<RichText>()) {
                // Only texts placed directly under the centre count, and empty ones are passed
                // over.
                if (form->node->Parent() == center && !form->text.empty())
                    forms.insert(ClaseHerenciaScript::Written(form));
            }
        }
        return forms;
    }
    bool OptionsEnabled() const { return pupil.At("Spinner/Buttons/Btn00")->Get<Button>()->Enabled(); }
    void OpenAndCancelTheDialog() {
        pupil.Tap(pupil.At("MapButton"));
        pupil.Wait(1.5);
        EXPECT_FALSE(OptionsEnabled());
        pupil.Tap(pupil.At("CancelBttn"));
        pupil.Wait(0.5);
    }

    // Must stay declared before script, which is initialised from it.
    Pupil pupil;
    Ref<ClaseHerenciaScript> script;
};

TEST_F(EarlierSpinnerTest, SyllablesAreComparedAndMarkedTheEarlierWay) {
    const std::map<std::string, std::string> keys = {{"_Que", "qu"}, {"_Cha", "ch"}, {"P_a", "pa"}, {"_pa", "pa"},
                                                     {"Rra", "rra"}, {"", "fail"},   {"Lo", "lo"}};
    // Case and the underscore play no part in the key: "P_a" becomes "pa". An empty text gives
    // "fail".
    for (const auto& [written, key] : keys) EXPECT_EQ(ClaseHerenciaScript::NormalizeSyllable(written), key) << written;

    EXPECT_THAT(CenterForms("Fa"), IsSubsetOf({"Fa", "_Fa"}));
    EXPECT_THAT(CenterForms("Va"), IsSubsetOf({"Va", "_Va"}));
    // The subset checks limit which forms may turn up; this one demands that the marked form does,
    // within the forty draws.
    EXPECT_THAT(CenterForms("Va"), Contains("_Va"));
    EXPECT_THAT(CenterForms("Ña"), Contains("_Ña"));
    EXPECT_THAT(CenterForms("Ma"), IsSubsetOf({"Ma"}));
    EXPECT_THAT(CenterForms("Pa"), Contains("P_a"));
    EXPECT_THAT(CenterForms("Is"), Contains("I_s"));
    EXPECT_THAT(CenterForms("Rra"), IsSubsetOf({"Rra", "_Rra"}));
}

TEST_F(EarlierSpinnerTest, TheDialogGivesTheOptionsBackAsTheyWere) {
    ASSERT_TRUE(OptionsEnabled());
    OpenAndCancelTheDialog();
    EXPECT_TRUE(OptionsEnabled());

    // During the praise for a right answer they stay off.
    PressTheSameSyllable(pupil);
    pupil.Wait(0.5);
    ASSERT_FALSE(OptionsEnabled());
    // Cancelling must bring back the state from before the dialog, here off, and not simply switch
    // the options on.
    OpenAndCancelTheDialog();
    EXPECT_FALSE(OptionsEnabled());
    pupil.Wait(5);
    EXPECT_TRUE(OptionsEnabled());
}

}  // namespace
}  // namespace quimbor
