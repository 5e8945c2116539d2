#include "players/player.h"

namespace quimbor {
namespace {

// What a sign or a place stands for: its name after "Drag_" or "Place_".
std::string SignOf(Ref<Node> node) {
    return node->name.substr(node->name.find('_') + 1);
}

// A good pupil takes each sign to its place. A bad one drops a wrong sign on every place until the app fills it, and
// brings the right sign only when no wrong one is left, as for the last place.
void PlaceASign(Pupil& pupil) {
    const std::vector<Ref<Node>> signs = Scene::FindAllWithTag("Draggable");
    const std::vector<Ref<Node>> places = Scene::FindAllWithTag("DropZone");
    if (signs.empty() || places.empty()) return;
    if (!pupil.Good()) {
        for (const Ref<Node>& place : places) {
            for (const Ref<Node>& sign : signs) {
                if (SignOf(sign) != SignOf(place)) return pupil.Drag(sign, place);
            }
        }
    }
    pupil.Drag(signs.front(), pupil.At("ActivityObject/Place_" + SignOf(signs.front())));
}

const bool added = AddPlayer({.slot = "W05R02A01", .turn = PlaceASign, .best = 16, .worst = 2});

}  // namespace
}  // namespace quimbor
