#include "templates/words/memory_card.h"

#include "engine/tween/tween.h"

namespace quimbor {

QUIMBOR_COMPONENT(MemoryCard);

void MemoryCard::LayFaceDown() {
    _faceUp = false;
    Front()->SetActive(false);
}

// Edge on and back again, which looks like half a turn and leaves nothing mirrored.
Routine<> MemoryCard::Turn() {
    const TweenOptions quarterTurn{.time = 0.1f, .ease = Ease::Linear};
    _faceUp = !_faceUp;
    co_await Tween::RotateTo(node, {0, 90, 0}, quarterTurn);
    Front()->SetActive(_faceUp);
    co_await Tween::RotateTo(node, {0, 0, 0}, quarterTurn);
}

}  // namespace quimbor
