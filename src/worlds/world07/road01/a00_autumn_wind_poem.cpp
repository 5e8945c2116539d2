#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

struct RPW07R01A00 : RPTaleSwipe {
    RPW07R01A00() {
        taleGameObject += "Cuento_Otono";
        introInstruction = "Presiona lo que te imaginas.";
        textQuibGameObjective = "Escucha el poema y avanza.";
        audioQuibGameObjective = "Sounds/Tales/instruction_poem";
        audioQuibIntro = audiosPath + "intro06";
        textAudioClips = Numbered("viento", 7);
        audiosIntros = Numbered("intro", 6);
        quibSpriteBody = "libro_otono";
        backgroundColor = Color::Hex(0xC5E0DC);
    }
};

// Quimbor asks what the autumn wind might carry away, and shows three pictures. Every one is a good guess; the chosen
// one comes forward, he opens his autumn book, and the poem of the wind follows.
class W07R01A00 : public TaleSwipe {
    Routine<> TaleIntro() override {
        _state = INTRO;
        co_await Say(_quibScript, "intro00", 1);
        co_await Say(_quibScript, "intro01", 1);
        co_await StepAside();
        co_await Seconds(0.5f);
        co_await PresentOptions(2);

        co_await AskForOption("intro05");
        co_await BringChosenForward();
        co_await OpenTheBook();
    }
};

QUIMBOR_COMPONENT(W07R01A00);
QUIMBOR_SLOT(W07R01A00, RPW07R01A00);

}  // namespace
}  // namespace quimbor
