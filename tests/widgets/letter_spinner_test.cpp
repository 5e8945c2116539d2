/*
 * Builds a letter spinner from its prefab and checks what a player sees and what a listener hears.
 * The fixture sets the centre letter and five options before a test body runs. Shown() reads the
 * label texts below a path, and Quiz keeps the options that reach it by message name.
 */
#include "widgets/letter_spinner.h"

#include "engine/text/rich_text.h"
#include "widgets/widget_fixture.h"

namespace quimbor {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

struct Quiz : Component {
    void Declare(Schema& schema) override { schema.Message("SelectedText", &Quiz::Select); }
    void Select(const std::string& option) { answers.push_back(option); }

    std::vector<std::string> answers;
};

class LetterSpinnerTest : public WidgetTest {
protected:
    LetterSpinnerTest() { spinner->SetTexts("Á", {"a", "e", "i", "O", "u"}); }

    static std::vector<std::string> Shown(std::string_view path) {
        std::vector<std::string> texts;
        // Hidden labels are skipped, so the list holds just the forms on view, in tree order.
        for (const Ref<RichText>& label : Scene::Get(path)->GetAllInTree<RichText>()) {
            if (label->visible) texts.push_back(label->text);
        }
        return texts;
    }

    Ref<ILetterSpinner> spinner = Instantiate("Prefabs/UI/InGame/LetterSpinner")->Get<ILetterSpinner>();
};

TEST_F(LetterSpinnerTest, ShowsOneFormOfEachLetterAndAllFourAsAHint) {
    EXPECT_THAT(Shown("Center"), ElementsAre(AnyOf("á", "Á", "_á")));
    EXPECT_THAT(Shown("Btn03"), ElementsAre(AnyOf("o", "O", "_o")));
    spinner->ShowHint(true);
    EXPECT_THAT(Shown("HintText"), ElementsAre("_á", "Á", "á", "Á"));

    spinner->ShowButtons(false, "e");
    EXPECT_TRUE(Scene::Find("Btn01"));
    EXPECT_FALSE(Scene::Find("Btn00"));
}

TEST_F(LetterSpinnerTest, TurnsAndReportsTheOptionPressed) {
    // No target is set yet, so this tap must leave no trace in the answers.
    Tap(PlaceOf("Btn00"));
    const Ref<Quiz> quiz = Scene::Create("Quiz")->Add<Quiz>();
    spinner->targetObject = quiz->node;
    spinner->messageName = "SelectedText";

    spinner->Spin(true);
    Pass(4);
    EXPECT_THAT(PlaceOf("Btn00"), IsAt(0, 250));
    // Btn03 holds the fourth text, given as "O" and expected back as "o".
    Tap(PlaceOf("Btn03"));
    spinner->EnableButton(false);
    // The buttons are off by now, so the list must still hold one answer.
    Tap(PlaceOf("Btn01"));
    EXPECT_THAT(quiz->answers, ElementsAre("o"));
}

}  // namespace
}  // namespace quimbor
