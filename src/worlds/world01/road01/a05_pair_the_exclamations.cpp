#include "engine/render/camera.h"
#include "templates/words/memorise_expressions.h"
#include "worlds/world01/world.h"

namespace quimbor {
namespace {

struct RPW01R01A05 : RPMemoriseExpressions {
    RPW01R01A05() { voices = RPWorld01().KidVoices(); }
};

// Memory pairs whose cards show only the exclamations. The mascot peeps over the screen's edge before he speaks.
class W01R01A05 : public MemoriseExpressions {
    Routine<> IntroSequence() override {
        const Ref<Node> mascot = _quib->node;
        mascot->localScale = {1.5f, 1.5f, 1};
        const float bottom = Camera::Main()->View().min.y;
        const float halfHead = mascot->Child("Head")->Get<Renderer>()->WorldBounds().Flat().Size().y / 2;

        mascot->SetXY({0, bottom - halfHead - 100});
        co_await Tween::MoveTo(mascot, {0, bottom - 0.5f * halfHead}, {.time = 3});
        Tween::ScaleTo(mascot, 1, {.time = 2});
        Tween::MoveTo(mascot, {0, bottom + 0.375f * halfHead}, {.time = 2});
        co_await MemoriseExpressions::IntroSequence();
    }
};

QUIMBOR_COMPONENT(W01R01A05);
QUIMBOR_SLOT(W01R01A05, RPW01R01A05);

}  // namespace
}  // namespace quimbor
