#include "templates/letters/play_with_consonants.h"

namespace quimbor {
namespace {

// The hard c and the q, practised together: the verse (in the cursive font's marks), the words of the introduction,
// the ship's words and the clips of each letter's strokes.
struct RPW06R03A00CQ : RPPlayWithConsonants {
    RPW06R03A00CQ() {
        characters = {"c", "q"};
        for (const char* key : {"ship", "karaokeGame", "main"}) ReplaceInstruction(key, "C/Q");
        textQuibGameObjective = instructions.at("main");
        audioQuibIntro = audiosCharacterPath + "Consonants/fijate";
        audioQuibGameObjective = audiosCharacterPath + "CQ/tocaJuega";
        karaokeText = {{"cq",
                        "P_oquito _a _poquito, \n_el _carpintero Quique \n_corta _queso _en _cuadritos \n"
                        "y _come _con _su _cuncuna."}};
        characterSelectorStrings["karaoke"] =
            "Poquito a poquito, el carpintero Quique corta queso en cuadritos y come con su cuncuna.";
        introWord = {{"c", "carpintero"}, {"q", "queso"}, {"cq", "carpintero_queso"}};
        SetWordsBycharacter("c", {"camarote", "camisa", "casa", "comida", "copa", "corral", "culebra", "cuncuna"});
        SetWordsBycharacter("q", {"esquimal", "mosquito", "quitasol", "raqueta"});
        traceIntros = {{"c", {"traceIntroC00", "traceIntroC01"}},
                       {"q", {"traceIntroQ00", "traceIntroQ01", "traceIntroQ02", "traceIntroQ03"}}};
    }
};

// No button leads to it.
class W06R03A00CQ : public PlayWithConsonants {};

QUIMBOR_COMPONENT(W06R03A00CQ);
QUIMBOR_SLOT(W06R03A00CQ, RPW06R03A00CQ);

}  // namespace
}  // namespace quimbor
