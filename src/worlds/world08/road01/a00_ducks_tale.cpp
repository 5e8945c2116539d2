#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

struct RPW08R01A00 : RPTaleSwipe {
    RPW08R01A00() {
        taleGameObject += "Cuento_Pato";
        introInstruction = "Presiona la alternativa que te parezca.";
        textAudioClips = Numbered("pato", 11);
        audiosIntros = Numbered("intro", 7);
        quibSpriteBody = "libro_pato";
        backgroundColor = Color::Hex(0xC5E0DC);
    }
};

// Quimbor asks where the two ducks of Rododizor might live: by a lake, on a farm or in a city park. Any guess is
// welcome; he takes out the ducks' book, and the tale of Vovaroza and Vaduvoze follows.
class W08R01A00 : public TaleSwipe {
    Routine<> TaleIntro() override {
        _state = INTRO;
        co_await Say(_quibScript, "intro00", 0.5f);
        co_await Say(_quibScript, "intro01", 0.5f);
        co_await Say(_quibScript, "intro02", 1);
        co_await StepAside();
        co_await Seconds(0.5f);
        co_await PresentOptions(3);

        co_await AskForOption("intro06");
        co_await BringChosenForward();
        co_await OpenTheBook();
    }
};

QUIMBOR_COMPONENT(W08R01A00);
QUIMBOR_SLOT(W08R01A00, RPW08R01A00);

}  // namespace
}  // namespace quimbor
