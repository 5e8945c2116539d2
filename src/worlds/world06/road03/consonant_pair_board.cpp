#include "templates/letters/play_with_consonants.h"

namespace quimbor {
namespace {

// The hard c and the q, practised together: the verse (in the cursive font's marks), the words of the introduction,
// the ship's words and the clips of each letter's strokes.
struct RPW06R03A00CQ : RPPlayWithConsonants {
    RPW06R03A00CQ() {
        characters = {"c", "q"};
        for (const auto& [key, letters] :
             {std::pair("main", "C y la Q"), {"ship", "C y Q"}, {"karaokeGame", "C y las Q"}}) {
            ReplaceInstruction(key, letters);
        }
        textQuibGameObjective = instructions.at("main");
        audioQuibGameObjective = LetterClip("cq", "tocajuega");
        audioQuibIntro = LetterClip("cq", "fijate");
        karaokeText = {{"cq",
                        "Un _conejo _come _queso,\n_queso _con _coco;\n¿_quién _quiere _un _poco?\n"
                        "¡_qué _conejo _tan _loco!"}};
        introWord = {{"c", "conejo"}, {"q", "queso"}, {"cq", "conejo_queso"}};
        SetWordsBycharacter("c", {"casa", "cama", "corona", "cuaderno", "caracol", "camello"});
        SetWordsBycharacter("q", {"queso", "quena", "quitasol", "quiltro"});
        traceIntros = {{"c", {"traceintroc00", "traceintroc01"}}, {"q", {"traceintroq00", "traceintroq01"}}};
    }
};

// No button leads to it.
class W06R03A00CQ : public PlayWithConsonants {};

QUIMBOR_COMPONENT(W06R03A00CQ);
QUIMBOR_SLOT(W06R03A00CQ, RPW06R03A00CQ);

}  // namespace
}  // namespace quimbor
