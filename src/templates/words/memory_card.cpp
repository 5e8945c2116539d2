#include "templates/words/memory_card.h"

#include "engine/tween/tween.h"

namespace quimbor {
namespace {

const TweenOptions kQuarterTurn{.time = 0.1f, .ease = Ease::Linear};

}  // namespace

QUIMBOR_COMPONENT(MemoryCard);

void MemoryCard::LayFaceDown() {
    _faceUp = false;
    Front()->SetActive(false);
}

// Edge on and back again, which looks like half a turn and leaves nothing mirrored.
Routine<> MemoryCard::Turn() {
    _faceUp = !_faceUp;
    co_await Tween::RotateTo(node, {0, 90, 0}, kQuarterTurn);
    co_await (_faceUp ? ContinueRotation() : ContinueRotationRev());
}

Routine<> MemoryCard::ContinueRotation() {
    Front()->SetActive(true);
    co_await Tween::RotateTo(node, {0, 0, 0}, kQuarterTurn);
}

Routine<> MemoryCard::ContinueRotationRev() {
    Front()->SetActive(false);
    co_await Tween::RotateTo(node, {0, 0, 0}, kQuarterTurn);
}

}  // namespace quimbor
