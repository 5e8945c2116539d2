#include "activity_frame/activity_registry.h"
#include "support/unicode.h"
#include "templates/words/identify_instrument.h"

namespace quimbor {
namespace {

constexpr auto kGuitar = "guitarra";

// The six Mapuche instruments, and the guitar, which only ever stands among the wrong options.
struct RPW09R03A02 : RPIdentifyInstrument {
    RPW09R03A02() {
        SetInstruments("mapudungun", {{"kaskawilla", "Kaskawilla", "percution"},
                                      {"kultrun", "Kultrún", "percution"},
                                      {"pifilca", "Pifilca", "wind"},
                                      {"trompe", "Trompe", "percution", true},
                                      {"trutruca", "Trutruca", "wind"},
                                      {"wada", "Wada", "percution"},
                                      {kGuitar, "Guitarra", "string"}});
    }
};

// The guitar is neither asked nor shown in the introduction: the order is drawn again until it lies past the turns.
class W09R03A02 : public GameLogic<RPW09R03A02, IdentifyInstrument> {
protected:
    Routine<> StartActivity() override {
        co_await OpenActivity();
        const auto& keys = Table().instruments;
        const int guitar = static_cast<int>(std::ranges::find(keys, kGuitar) - keys.begin());
        const auto& order = Table().instrumentIndexes;
        int place = 0;
        do {
            Table().RandomizeInstrumentIndexes();
            place = static_cast<int>(std::ranges::find(order, guitar) - order.begin());
        } while (place <= _progressLimit);
        StartRoutine(IntroSequence());
    }

    Routine<> FadeInInstrument(Ref<Node> instrumentsParent) override {
        for (const std::string& key : Table().instruments) {
            if (ToLower(key) != kGuitar) co_await PresentInstrument(instrumentsParent, key);
        }
    }
};

QUIMBOR_COMPONENT(W09R03A02);
QUIMBOR_SLOT(W09R03A02, RPW09R03A02);

}  // namespace
}  // namespace quimbor
