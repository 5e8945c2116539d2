/*
 * Sets the two name rings of a machine against the two halves of a pet, then presses the paw. Each
 * turn makes at most one move, so the rings are read afresh before the next.
 */
#include "karaoke/simple_karaoke.h"
#include "players/player.h"
#include "widgets/scroll_list.h"

namespace quimbor {
namespace {

// She stops her finger before she lifts it, so that the ring does not coast.
void TurnOneName(Pupil& pupil, Vec2 ring) {
    pupil.Press(ring - Vec2(0, 60));
    for (int y = -60; y <= 60; y += 6) pupil.Move(ring + Vec2(0, y));
    pupil.Wait(0.1);
    pupil.Release();
    pupil.Wait(0.2);
}

void NameThePet(Pupil& pupil) {
    for (const std::string half : {"Top", "Bottom"}) {
        const Ref<IScrollList> ring = pupil.At("Machine/" + half + "AnimalNames")->Get<IScrollList>();
        // A moving ring has no settled centre name, so this turn ends without a move.
        if (ring->motion) return;
        const std::string name = Utils::NormalizeString(ring->centerElement()->Get<ISimpleKaraokeTMP>()->Text());
        const bool matches = pupil.At("Machine/Animal" + half)->Get<Sprite>()->Name() == name + half;
        // A good pupil turns a ring that does not match, a bad one a ring that does; the paw is
        // reached once neither ring needs turning.
        if (matches != pupil.Good()) return TurnOneName(pupil, ring->node->Position());
    }
    pupil.Tap(pupil.At("Machine/PawButton"));
}

const bool added = AddPlayer({.slot = "W02R03A03", .turn = NameThePet, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
