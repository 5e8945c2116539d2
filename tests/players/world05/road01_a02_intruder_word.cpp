#include "core/components/game_object_table.h"
#include "players/player.h"

namespace quimbor {
namespace {

std::string KeyOf(Ref<Node> object) {
    return object->Get<GameObjectTable>()->audioPieza;
}

// She drags the word that does not belong with the others into the box; a bad pupil drags one that does.
void DropTheOddOneOut(Pupil& pupil) {
    const Ref<Node> box = pupil.At("Basket");
    std::vector<Ref<Node>> words = pupil.Touchable("IntruderWordObject");
    std::erase_if(words, [](Ref<Node> word) { return word->name.starts_with('_'); });
    pupil.Drag(pupil.Choose(words, [&](Ref<Node> word) { return KeyOf(word) == KeyOf(box); }), box);
}

const bool added = AddPlayer({.slot = "W05R01A02", .turn = DropTheOddOneOut, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
