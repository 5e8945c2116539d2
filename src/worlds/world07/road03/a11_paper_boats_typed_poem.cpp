#include "templates/typed/typed_poem.h"

namespace quimbor {
namespace {

// The frame's opening clips; the poem speaks its own.
struct RPW07R03A11 : ResourcePathsActivity {
    RPW07R03A11() {
        audioQuibIntro = audiosPath + "intro";
        audioQuibGameObjective = audiosPath + "Instructions";
        textQuibGameObjective = "Escribe con el teclado las palabras que faltan, y presiona la huella de Quimbor.";
    }
};

// The poem of the newspaper hat and the paper boat in the fountain, in two stanzas. It ends a moment after its last
// box.
class W07R03A11 : public GameLogic<RPW07R03A11, TypedPoem> {
    Routine<> StartActivity() override {
        co_await IBaseGameLogic::StartActivity();
        _menuBar->LockQuibButton(true);
        co_await ListenToThePoem();
        _menuBar->LockQuibButton(false);
        ShowTheGaps();
        co_await InstructToType();
        co_await TypeTheGaps();
        co_await EndActivity();
    }
};

QUIMBOR_COMPONENT(W07R03A11);
QUIMBOR_SLOT(W07R03A11, RPW07R03A11);

}  // namespace
}  // namespace quimbor
