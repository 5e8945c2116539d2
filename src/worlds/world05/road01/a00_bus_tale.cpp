#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

struct RPW05R01A00 : RPTaleSwipe {
    RPW05R01A00() {
        taleGameObject += "Cuento_Micro";
        introInstruction = "Presiona la alternativa que te parezca.";
        audioQuibIntro = audiosPath + "intro07";
        textAudioClips = Numbered("micro", 9);
        audiosIntros = Numbered("intro", 7);
        quibSpriteBody = "libro_micro";
    }
};

// Quimbor asks how the child gets to school: by bus, by bike or on foot. Whatever she taps, he takes out the book of
// the bus that flew.
class W05R01A00 : public TaleSwipe {
    Routine<> TaleIntro() override {
        _state = INTRO;
        co_await Say(_quibScript, "intro00", 1);
        co_await Say(_quibScript, "intro01", 0.5f);
        co_await Say(_quibScript, "intro02", 1);
        co_await StepAside();
        co_await Seconds(0.5f);
        co_await PresentOptions(3);

        // The buttons wake only now, so a tap while the options are being named is not heard.
        co_await AskForOption("intro06");

        co_await BringChosenForward();
        co_await OpenTheBook();
    }
};

QUIMBOR_COMPONENT(W05R01A00);
QUIMBOR_SLOT(W05R01A00, RPW05R01A00);

}  // namespace
}  // namespace quimbor
