#include "templates/letters/play_with_vowels.h"

namespace quimbor {
namespace {

using RPW02R02A00 = RPPlayWithVowels;

struct RPW02R02A00A : RPPlayWithVowels {
    RPW02R02A00A() { characters = {"a"}; }
};

// The letter board of the vowel "a". Each of its modes sends a result of its own.
class W02R02A00A : public VowelBoardWithCodes<CodigoActividadKVT::MW02R02A00, CodigoActividadKVT::MW02R02A00P01,
                                              CodigoActividadKVT::MW02R02A00P02, CodigoActividadKVT::MW02R02A00P03,
                                              CodigoActividadKVT::MW02R02A00P04> {};

// The board of all five vowels. It has no slot of its own, so it brings its table.
class W02R02A00 : public PlayWithVowels {
    Routine<> LoadMedia() override {
        actRes = std::make_unique<RPW02R02A00>();
        LoadClip("modeSelection", Vowels().audiosCharacterPath + "Vowels/pincha_los_botones");
        co_await PlayWithVowels::LoadMedia();
    }
};

QUIMBOR_COMPONENT(W02R02A00A);
QUIMBOR_COMPONENT(W02R02A00);
QUIMBOR_SLOT(W02R02A00, RPW02R02A00A);

}  // namespace
}  // namespace quimbor
