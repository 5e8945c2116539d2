#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

struct RPW03R01A00 : RPTaleSwipe {
    RPW03R01A00() {
        taleGameObject += "Cuento_Gallinita";
        introInstruction = "Toca lo que tú crees.";
        textAudioClips = Numbered("gallinita", 20);
        audiosIntros = Numbered("intro", 7);
        quibSpriteBody = "RedChicken";
    }
};

// Quimbor shows three things a hen might do with a grain of wheat, and the child guesses; whatever she taps, he
// dresses as the hen and the tale tells what she did.
class W03R01A00 : public TaleSwipe {
    Routine<> TaleIntro() override {
        _state = INTRO;
        // "¡Hola, hola!", then his mouth rests before the rest of the greeting.
        co_await SayWithRest("intro00", 1.2f, 0.5f);
        co_await Seconds(1);

        // He steps aside while he speaks, and the options follow his last word.
        StartRoutine(StepAside());
        co_await Say(_quibScript, "intro01", 0.5f);
        co_await PresentOptions(2);
        co_await AskWhatSheBelieves();

        co_await BringChosenForward();
        co_await OpenTheBook();
    }

    // The bubble asks the question while Quimbor goes on talking; then the options wait for her tap.
    Routine<> AskWhatSheBelieves() {
        const AudioClipRef question = Clip("intro05");
        SetAudioTextInstruction(Table().introInstruction, question);
        StartRoutine(OpenInstruction());
        co_await Seconds(0.8f);
        _quibScript->PlayHappyTalk();
        co_await Seconds(question->Length() - 0.1f);

        StartRoutine(Say(_quibScript, "intro06"));
        co_await Until([this] { return _menuBar->Open(); });
        co_await Silence();
        _quibScript->PlayHappyShut();

        SetAudioTextInstruction(Table().introInstruction, question);
        _menuBar->OnInstructionCallback = [this] { OnQuibIntroInstruction(); };
        _state = WAIT_FOR_USER;
        EnableInteractions(true);
        co_await Until([this] { return _state == AUDIO_VO; });
        _menuBar->OnInstructionCallback = [this] { OnInstructionButton(); };
    }
};

QUIMBOR_COMPONENT(W03R01A00);
QUIMBOR_SLOT(W03R01A00, RPW03R01A00);

}  // namespace
}  // namespace quimbor
