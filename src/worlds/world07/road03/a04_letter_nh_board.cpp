#include "templates/letters/letter_trace.h"
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

struct RPW07R03A04Ñ : RPConsonantBoard {
    RPW07R03A04Ñ()
        : RPConsonantBoard("ñ",
                           "Esta niña tan pequeña, \nde moño y de meñique, \njunta piñas en otoño \n"
                           "y en la cabaña guarda leña. \nMañana, con su muñeca, \nsueña que baila el ñandú.",
                           "ñandú",
                           {"araña", "cabaña", "caña", "cumpleaños", "leña", "mañana", "meñique", "muñeca", "niña",
                            "ñoño", "otoño", "piña", "señora"},
                           {"traceIntroÑ00", "traceIntroÑ01", "traceIntroÑ02"}) {
        characterSelectorStrings["karaoke"] =
            "Esta niña tan pequeña, de moño y de meñique, junta piñas en otoño y en la cabaña guarda leña. Mañana, con "
            "su muñeca, sueña que baila el ñandú.";
    }
};

// The ñ's wave is hard for a small hand, so once the board has begun its tracing forgives a finger that falls further
// behind.
class W07R03A04Ñ : public PlayWithConsonant {
public:
    static constexpr float kTraceDistanceFactor = 3;

protected:
    Routine<> StartActivity() override {
        co_await PlayWithConsonant::StartActivity();
        Board()->OverrideTraceDistanceFactor(kTraceDistanceFactor);
    }
};

QUIMBOR_COMPONENT(W07R03A04Ñ);
QUIMBOR_SLOT(W07R03A04, RPW07R03A04Ñ);

}  // namespace
}  // namespace quimbor
