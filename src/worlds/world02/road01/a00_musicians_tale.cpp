/*
 * Opens the tale of the Bremen musicians with a choice of instrument. The table sets up the tale's
 * clips and two for each instrument; `TaleIntro` shows the instruments, waits for a choice, plays
 * it, and then leaves the rest of the introduction to `TaleSwipe`. An instrument's name ties
 * everything together, as it is both its node's name and its clip's key.
 */
#include "templates/stories/tale_swipe.h"

namespace quimbor {
namespace {

constexpr const char* kInstruments[] = {"Drums", "Guitar", "Thrompet"};

struct RPW02R01A00 : RPTaleSwipe {
    RPW02R01A00() {
        taleGameObject += "Cuento_Musicos_Bremen";
        introInstruction = "Toca el instrumento que más te guste.";
        audioQuibIntro = audiosPath + "intro06";
        textAudioClips = Numbered("bremen", 13);
        textSFXAudioclips = {"sonido_bremen07"};
        audiosIntros = Numbered("intro", 6);
        quibSpriteBody = "libro_bremen";
        // The loop variable is a `std::string` so that a suffix can be added with `+`: "Drums"
        // yields the keys "Drums" and "DrumsTune", the latter for the file "Drums_tune".
        for (const std::string instrument : kInstruments) {
            AddClips({{instrument, instrument}, {instrument + "Tune", instrument + "_tune"}});
        }
    }
};

// The child picks one of three instruments and hears it played, which reminds Quimbor of the tale of the town
// musicians.
class W02R01A00 : public TaleSwipe {
    Routine<> TaleIntro() override {
        co_await SayWithRest("intro00", 1.2f, 0.5f);
        co_await Seconds(1);
        co_await ShowInstruments();
        co_await AskForOption("intro02");
        // Reads `_optionSelected`, so it has to follow the question.
        co_await PlayChosenInstrument();

        co_await Say(_quibScript, "intro03", 1);
        _quibScript->LoadBody(Table().quibSpriteBody);
        co_await Seconds(0.5);
        co_await Say(_quibScript, "intro04", 0.5f);
        co_await Say(_quibScript, "intro05", 1);
        co_await TaleSwipe::TaleIntro();
    }

    Routine<> ShowInstruments() {
        StartRoutine(StepAside());
        for (float delay = 0.5f; const char* instrument : kInstruments) {
            // Started without waiting, so the instruments grow while the mascot speaks. Their
            // delays are 0.5, 0.75 and 1 second.
            StartRoutine(ScaleIntroGameObject(Vec3(1), instrument, 2.5f, delay));
            delay += 0.25f;
        }
        co_await SayWithRest("intro01", 2, 0.9f);
        co_await Seconds(1);
    }

    Routine<> PlayChosenInstrument() {
        _quibScript->StartEyeTracking(Intro()->Child(_optionSelected));
        // Runs beside the move on the next line, which is the one awaited, so the instrument grows
        // as it travels.
        StartRoutine(ScaleIntroGameObject({1.5f, 1.5f, 1}, _optionSelected, 5));
        co_await MoveIntroGameObject(Vec3(0), _optionSelected, 5);
        co_await Say(_quibScript, _optionSelected);
        co_await Say(_optionSelected + "Tune", 1);
        _quibScript->StopEyeTracking();
    }
};

QUIMBOR_COMPONENT(W02R01A00);
QUIMBOR_SLOT(W02R01A00, RPW02R01A00);

}  // namespace
}  // namespace quimbor
