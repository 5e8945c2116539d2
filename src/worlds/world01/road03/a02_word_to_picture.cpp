#include "engine/collision/collider.h"
#include "engine/tween/tween.h"
#include "karaoke/simple_karaoke.h"
#include "worlds/world01/road03/body_quiz.h"

namespace quimbor {
namespace {

struct RPW01R03A02 : RPBodyQuiz {
    RPW01R03A02() {
        SetOpening("ahora_juguemos_al_reves", "escucha_la_palabra", "Escucha la palabra y presiona su dibujo.");
        backgroundColor = colors::kWhite;
    }
};

// The name of a body part is read aloud, its letters lighting up with the voice, and the child picks its picture among
// four. Touching the word reads it again.
class W01R03A02 : public BodyQuiz {
    Routine<> LoadGameObjectsScripts() override {
        const Ref<Node> word = node->Child("TextoCuerpo");
        word->Get<Collider>()->onPress = [this] { OnTextRectTransformClick(); };
        _karaoke = word->Get<ISimpleKaraokeTMP>();
        _imgBodyError = word->Child("ImgCuerpo");
        co_await BodyQuiz::LoadGameObjectsScripts();
    }

    Routine<> StartActivity() override {
        _state = INTRO;
        EnableInteractions(false);
        co_await BodyQuiz::StartActivity();
        EnableButtons(false);
        co_await Introduce();
    }

    void ShowQuestion(const Strings& choices) override {
        _imgBodyError->SetActive(false);
        for (size_t i = 0; i < choices.size(); ++i) PictureOf(_buttons.at(i))->SetSprite(choices.at(i));
        _karaoke->SetText(Word());
        ReadWord();
    }

    void RevealAnswer() override {
        _imgBodyError->Child("ImgCorrecta")->Get<Sprite>()->SetSprite(Word());
        _imgBodyError->localScale = Vec3(1);
        _imgBodyError->SetActive(true);
        Tween::ScaleTo(_imgBodyError, 1.5f, {.time = 0.5f});
    }

    void OnButtonPressed(Ref<Node> button) override { OnColliderClick(button); }

    void OnColliderClick(Ref<Node> button) {
        _karaoke->UndoColoring();
        Answer(PictureOf(button)->Name());
    }

    void OnTextRectTransformClick() {
        if (!Utils::LiveAudios()) ReadWord();
    }

    // The reading is kept in `_cRoutine`, so an answer cuts it short.
    void ReadWord() {
        _cRoutine.Stop();
        _karaoke->UndoColoring();
        _cRoutine = StartRoutine(_karaoke->Follow(_audSour, Clip(Word()), 0.5f));
    }

    static Ref<Sprite> PictureOf(Ref<Node> button) { return button->Child("Img")->Get<Sprite>(); }

    Ref<ISimpleKaraokeTMP> _karaoke;
    // The large card that shows the right picture.
    Ref<Node> _imgBodyError;
};

QUIMBOR_COMPONENT(W01R03A02);
QUIMBOR_SLOT(W01R03A02, RPW01R03A02);

}  // namespace
}  // namespace quimbor
