#include "core/components/game_object_table.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The number after "_" in a card's picture is its place, and a box takes the card of its own place.
int PlaceOf(Ref<Node> card) {
    const std::string& picture = card->Get<GameObjectTable>()->audioPieza;
    return std::stoi(picture.substr(picture.find('_') + 1));
}

// A bad pupil puts a card in a box of another place while there is one, so that every round is put in order for her;
// the last card can only go in its own.
void OrderThePictures(Pupil& pupil) {
    const std::vector<Ref<Node>> cards = Scene::FindAllWithTag("Draggable");
    const std::vector<Ref<Node>> boxes = Scene::FindAllWithTag("DropZone");
    const auto boxOf = [&](Ref<Node> card) {
        return [card](Ref<Node> box) { return box->Get<GameObjectTable>()->puesto == PlaceOf(card); };
    };
    for (const Ref<Node>& card : cards) {
        if (const Ref<Node> box = pupil.Choose(boxes, boxOf(card))) return pupil.Drag(card, box);
    }
    for (const Ref<Node>& card : cards) {
        const auto box = std::ranges::find_if(boxes, boxOf(card));
        if (box != boxes.end()) return pupil.Drag(card, *box);
    }
}

const bool added = AddPlayer({.slot = "W03R01A01", .turn = OrderThePictures, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
