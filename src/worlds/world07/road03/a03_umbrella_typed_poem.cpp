#include "engine/render/sprite.h"
#include "templates/typed/typed_poem.h"

namespace quimbor {
namespace {

// The frame's opening clips; the poem speaks its own.
struct RPW07R03A03 : ResourcePathsActivity {
    RPW07R03A03() {
        audioQuibIntro = audiosPath + "escucha_el_poema";
        audioQuibGameObjective = audiosPath + "escucha_el_poema";
        textQuibGameObjective = "Escucha el poema.";
    }
};

// Typed "papa" stands for "papá": the keyboard has the accent, but a child may not think of it.
std::string PapaWithItsAccent(W07Aids::InputTypingBoxWithSound& box) {
    std::string& typed = box._Text->text;
    if (W07Aids::WCH::Lower(typed) == "papa") typed = "papá";
    return typed;
}

// The poem of dad's umbrella, in one stanza, which no road reaches. After its outro it waits for the next button.
class W07R03A03 : public GameLogic<RPW07R03A03, TypedPoem> {
public:
    void Declare(Schema& schema) override {
        TypedPoem::Declare(schema);
        schema.Field("_ReplayOrPausePoemSprite", _ReplayOrPausePoemSprite);
        schema.Field("_WhenPaused", _WhenPaused);
    }

private:
    Routine<> StartActivity() override {
        _ReplayOrPausePoemSprite->SetPicture(_WhenPaused);
        _menuBar->LockQuibButton(true);
        co_await IBaseGameLogic::StartActivity();
        co_await ListenToThePoem();
        ShowTheGaps();
        co_await Seconds(1);
        _menuBar->LockQuibButton(false);
        co_await InstructToType();
        co_await TypeTheGaps({{}, {}, PapaWithItsAccent, {}});
        _menuBar->ShowInstructions(false);
        co_await Seconds(Globals::PlayClip(_Outro));
        _AidCircleDisplay->ClearAll();
        _NextButton->node->SetActive(true);
        _state = WAIT_FOR_USER;
        while (!W07Aids::WCH::Tapped(_NextButton)) co_await NextFrame();
        co_await EndActivity();
        Log::Info("Finish");
    }

    Ref<Sprite> _ReplayOrPausePoemSprite;
    PictureRef _WhenPaused;
};

QUIMBOR_COMPONENT(W07R03A03);
QUIMBOR_SLOT(W07R03A03P, RPW07R03A03);

}  // namespace
}  // namespace quimbor
