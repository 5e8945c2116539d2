/*
 * Fills in the picture-to-word side of a BodyQuiz. ShowQuestion sets out the picture and the
 * words, OnButtonPressed sorts a touch into reading or answering, and RevealAnswer puts the
 * written word in place of the picture. The same string serves as sprite name, button text and
 * clip key, so the three must match.
 */
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "worlds/world01/road03/body_quiz.h"

namespace quimbor {
namespace {

struct RPW01R03A01 : RPBodyQuiz {
    RPW01R03A01() {
        SetOpening("te_acuerdas_como_se", "mira_el_dibujo", "Mira el dibujo y toca el botón redondo de su palabra.");
        AddClips({{"sigamos", "sigamos_jugando"}});
    }
};

// The child sees a body part and picks its name among four. Touching a word's letters reads it aloud; touching the
// rest of its button answers.
class W01R03A01 : public BodyQuiz {
    Routine<> LoadGameObjectsScripts() override {
        _imagePlace = node->Child("ImgPlaceholder")->Get<Sprite>();
        _txtCenter = node->Child("ImgPlaceholder/txtPart")->Get<RichText>();
        co_await BodyQuiz::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        // These settings are made before BodyQuiz::StartActivity runs, so they are in place when
        // it starts.
        _pauseBeforeNext = 0.5f;
        _repeatsDecoys = false;
        _scoreScreen->goodScore = Clips({"QuibYouDidIt", "sigamos", "QuibPressFlashingArrow"});
        _scoreScreen->perfectScore = Clips({"QuibGreatWork", "sigamos", "QuibPressFlashingArrow"});
        EnableInteractions(false);
        co_await BodyQuiz::StartActivity();
        co_await Seconds(1);
        co_await Introduce();
    }

    void ShowQuestion(const Strings& choices) override {
        // Undoes what RevealAnswer did to the last question: the enlarged scale, the "Esfera"
        // sprite and the visible word.
        _imagePlace->node->localScale = Vec3(1);
        _imagePlace->SetSprite(Word());
        _txtCenter->text = Word();
        _txtCenter->visible = false;
        // `at` throws if there are more choices than buttons.
        for (size_t i = 0; i < choices.size(); ++i) KaraokeOf(_buttons.at(i))->SetText(choices.at(i));
        for (const Ref<Node>& button : _buttons) TickOf(button)->visible = false;
    }

    void RevealAnswer() override {
        _imagePlace->SetSprite("Esfera");
        _txtCenter->visible = true;
        Tween::ScaleBy(_imagePlace->node, 1.5f);
    }

    void OnButtonPressed(Ref<Node> button) override { OnCollider2DClick(button); }

    // A right answer's button shows a tick.
    void OnCollider2DClick(Ref<Node> button) {
        // An earlier reading and its colouring are cleared first, whichever way this touch is then
        // taken.
        StopInstructionCoroutinesKaraokes();
        CleanKaraokes();

        const Ref<ISimpleKaraokeTMP> karaoke = KaraokeOf(button);
        // WordAt gives the index of the word under the pointer; below zero, the touch missed the
        // letters and counts as an answer.
        const bool onLetters = karaoke->node->Get<RichText>()->WordAt(Input::WorldPosition()) >= 0;
        if (!onLetters) {
            TickOf(button)->visible = karaoke->Text() == Word();
            return Answer(karaoke->Text());
        }
        // Reading a word aloud does not call Answer, so the question stays open and the child can
        // listen to the other words before choosing.
        _cRoutine = StartRoutine(karaoke->Follow(_audSour, Clip(karaoke->Text()), 0.8f));
    }

    void CleanKaraokes() {
        for (const Ref<Node>& button : _buttons) KaraokeOf(button)->UndoColoring();
    }

    static Ref<ISimpleKaraokeTMP> KaraokeOf(Ref<Node> button) { return button->Child("Txt")->Get<ISimpleKaraokeTMP>(); }
    static Ref<Sprite> TickOf(Ref<Node> button) { return button->Child("Tick")->Get<Sprite>(); }

    Ref<Sprite> _imagePlace;
    Ref<RichText> _txtCenter;
};

QUIMBOR_COMPONENT(W01R03A01);
QUIMBOR_SLOT(W01R03A01, RPW01R03A01);

}  // namespace
}  // namespace quimbor
