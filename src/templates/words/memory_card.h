#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// A card of the memory games. Its own sprite is its back; its child "Front" covers that while it lies face up.
class MemoryCard : public Component {
public:
    // Two cards with the same word are a pair.
    std::string word;

    // Changes as soon as the card begins to turn.
    bool FaceUp() const { return _faceUp; }
    Ref<Node> Front() const { return node->Child("Front"); }

    void LayFaceDown();
    RoutineHandle TurnOver() { return StartRoutine(Turn()); }

private:
    Routine<> Turn();
    // From edge on back to lying flat, with the front shown, or hidden.
    Routine<> ContinueRotation();
    Routine<> ContinueRotationRev();

    bool _faceUp = false;
};

}  // namespace quimbor
