#include "engine/collision/collider.h"
#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"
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

// What a child who reads the directions on the map walks: the opening words of each route's description, and its
// streets in order.
struct Way {
    std::string_view opening;
    Strings streets;
};
const std::vector<Way> kWays{
    {"Partes en el cerro", {"Row1", "Column1", "Column2", "Row8", "Row9"}},
    {"Partes desde el colegio", {"Row8", "Column5", "Row6", "Column6", "Row3", "Column9"}},
    {"Estás en la bomba de bencina", {"Row10", "Column7", "Row6", "Column4", "Row1"}},
    {"Estás en la cancha de patinaje", {"Row9", "Row10", "Row11", "Column12", "Row4", "Row3"}},
};

// A walked street shows its number.
bool Walked(Ref<Node> street) {
    return street->ChildCount() > 0 && street->Child(0)->Get<Renderer>()->visible;
}

// The next street of the route that the directions describe, after those already walked; none when she cannot tell.
std::string NextStreet(Pupil& pupil) {
    const std::string& directions = pupil.At("Map/DirectionText")->Get<RichText>()->text;
    const auto way = std::ranges::find_if(kWays, [&](const Way& way) { return directions.starts_with(way.opening); });
    if (way == kWays.end()) return {};
    const Ref<Node> map = pupil.At("Map");
    const auto walked = std::ranges::find_if(way->streets, [&](const std::string& name) {
        const Ref<Node> street = map->FindChild(name);
        return !street || !Walked(street);
    });
    return walked == way->streets.end() ? std::string() : *walked;
}

// She picks the first route not yet walked. On a route a good pupil taps the next street; a bad one a wrong turn,
// while the step has one.
void WalkTheRoutes(Pupil& pupil) {
    if (Routes(pupil)->TakesOptions()) {
        for (int n = 1; n <= 4; ++n) {
            if (const Ref<Node> option = pupil.At("MenuObject")->FindChild("Option" + std::to_string(n))) {
                return pupil.Tap(option);
            }
        }
        return;
    }
    const std::vector<Ref<Node>> streets = LiveStreets(pupil);
    const std::string next = NextStreet(pupil);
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
