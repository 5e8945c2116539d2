#include "engine/collision/collider.h"
#include "players/player.h"
#include "worlds/world05/road02/a02_street_map_routes.h"

namespace quimbor {
namespace {

Ref<W05R02A02> Routes(Pupil& pupil) {
    return pupil.Activity<W05R02A02>();
}

// The streets that take a tap now.
std::vector<Ref<Node>> LiveStreets(Pupil& pupil) {
    std::vector<Ref<Node>> streets;
    for (const Ref<Node>& street : pupil.At("Map")->Children()) {
        const Ref<Collider> collider = street->TryGet<Collider>();
        if (street->name != "DirectionText" && collider && collider->Enabled()) streets.push_back(street);
    }
    return streets;
}

// She picks the first route not yet walked. On a route a good pupil taps the next street; a bad one a wrong turn,
// while the step has one.
void WalkTheRoutes(Pupil& pupil) {
    const Ref<W05R02A02> activity = Routes(pupil);
    if (activity->TakesOptions()) {
        for (int n = 1; n <= 4; ++n) {
            if (const Ref<Node> option = pupil.At("MenuObject")->FindChild("Option" + std::to_string(n))) {
                return pupil.Tap(option);
            }
        }
        return;
    }
    const std::vector<Ref<Node>> streets = LiveStreets(pupil);
    const std::string next = activity->NextStreet();
    const auto right = [&](Ref<Node> street) { return street->name == next; };
    Ref<Node> street = pupil.Choose(streets, right);
    if (!street) street = pupil.Choose(streets, [&](Ref<Node> s) { return !right(s); });
    // A street is hidden until it is lit: she taps it where the map draws it.
    if (street) pupil.TapAt(street->Get<Collider>()->WorldBounds().Flat().Center());
}

bool MayTap(Pupil& pupil) {
    const Ref<W05R02A02> activity = Routes(pupil);
    return activity->TakesOptions() || (activity->TakesStreets() && !LiveStreets(pupil).empty());
}

const bool added =
    AddPlayer({.slot = "W05R02A02", .turn = WalkTheRoutes, .best = 16, .worst = 0, .isTurn = MayTap, .patience = 14});

}  // namespace
}  // namespace quimbor
