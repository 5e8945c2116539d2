#include <set>

#include "engine/render/renderer.h"
#include "players/player.h"

namespace quimbor {
namespace {

// What a child who knows the culture puts on: the pieces to wear and the groups that take each other's place, the
// family's house and its activities.
struct Answers {
    std::vector<std::set<int>> groups;
    std::set<int> worn;
    int house;
    std::set<int> actions;
};

bool Shown(Ref<Node> node) {
    return node->Get<Renderer>()->visible;
}

int NumberOf(const std::string& name) {
    return std::stoi(name.substr(name.rfind('_') + 1));
}

bool OnScreen(Pupil& pupil, const std::string& section) {
    return pupil.At(section)->Position() == Vec3{0};
}

// A good pupil puts on each piece to be worn, each on its own child. A bad one puts on a piece that is not, one of
// each group at most, since another of the group would take it off again.
void Dress(Pupil& pupil, const Answers& answers) {
    const auto worn = [&](int n) {
        return Shown(pupil.At("DragSection1/DropContainer/OutfitDrop_" + std::to_string(n)));
    };
    const auto groupWorn = [&](int n) {
        for (const std::set<int>& group : answers.groups) {
            if (!group.contains(n)) continue;
            return std::ranges::any_of(group, worn);
        }
        return false;
    };
    for (const Ref<Node>& piece : pupil.Touchable("DragSection1/DragContainer")) {
        const int n = NumberOf(piece->name);
        if (answers.worn.contains(n) != pupil.Good() || worn(n)) continue;
        if (!pupil.Good() && groupWorn(n)) continue;
        return pupil.Drag(piece, pupil.At(n <= 6 ? "DragSection1/LeftKid" : "DragSection1/RightKid"));
    }
    pupil.Tap(pupil.At("DragSection1/PawButton"));
}

void ChooseTheHouse(Pupil& pupil, const Answers& answers) {
    const auto shown = pupil.At("DragSection2/DropContainer")->Children();
    if (std::ranges::none_of(shown, Shown)) {
        const Ref<Node> house = pupil.Choose(pupil.Touchable("DragSection2/DragContainer"),
                                             [&](Ref<Node> drag) { return NumberOf(drag->name) == answers.house; });
        return pupil.Drag(house, pupil.At("DragSection2/HouseZone"));
    }
    pupil.Tap(pupil.At("DragSection2/PawButton"));
}

// Each activity goes to the first place that holds none of the right kind; then the paw.
void PlaceTheActivities(Pupil& pupil, const Answers& answers) {
    const auto mine = [&](Ref<Node> node) { return answers.actions.contains(NumberOf(node->name)) == pupil.Good(); };
    std::vector<Ref<Node>> placed;
    for (const Ref<Node>& drop : pupil.At("DragSection3/DropContainer")->Children()) {
        if (Shown(drop) && mine(drop)) placed.push_back(drop);
    }
    const Ref<Node> action = pupil.Choose(pupil.Touchable("DragSection3/DragContainer"), [&](Ref<Node> drag) {
        return answers.actions.contains(NumberOf(drag->name));
    });
    for (const char* name : {"LeftAction", "CenterAction", "RightAction"}) {
        const Ref<Node> place = pupil.At(std::string("DragSection3/") + name);
        const bool taken = std::ranges::any_of(
            placed, [&](Ref<Node> drop) { return std::abs(drop->Position().x - place->Position().x) < 1; });
        if (!taken && action) return pupil.Drag(action, place);
    }
    pupil.Tap(pupil.At("DragSection3/PawButton"));
}

std::function<void(Pupil&)> PlayTheCulture(Answers answers) {
    return [answers](Pupil& pupil) {
        const Ref<Node> arrow = pupil.At("ArrowButton");
        if (Shown(arrow) && arrow->Position().x < 1000) return pupil.Tap(arrow);
        if (OnScreen(pupil, "DragSection1")) return Dress(pupil, answers);
        if (OnScreen(pupil, "DragSection2")) return ChooseTheHouse(pupil, answers);
        if (OnScreen(pupil, "DragSection3")) return PlaceTheActivities(pupil, answers);
    };
}

const bool added =
    AddPlayer({.slot = "W09R01A01",
               .turn = PlayTheCulture(
                   {{{1, 2, 3}, {4, 5}, {9, 12}, {10, 11, 14}}, {2, 4, 6, 7, 8, 10, 12, 13}, 5, {2, 3, 5}}),
               .best = 16,
               .worst = 0}) &&
    AddPlayer({.slot = "W09R02A01",
               .turn = PlayTheCulture(
                   {{{1, 3, 5}, {4, 6}, {7, 8, 12}, {13, 14}}, {2, 4, 5, 9, 10, 11, 12, 13}, 6, {1, 3, 4}}),
               .best = 16,
               .worst = 0}) &&
    AddPlayer(
        {.slot = "W09R03A01",
         .turn = PlayTheCulture({{{1, 5, 6}, {2, 3}, {7, 10, 13}, {8, 9}}, {3, 4, 6, 7, 8, 11, 12, 14}, 2, {1, 3, 4}}),
         .best = 16,
         .worst = 0});

}  // namespace
}  // namespace quimbor
