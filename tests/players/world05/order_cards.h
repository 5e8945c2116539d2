#pragma once

#include "core/components/game_object_table.h"
#include "players/player.h"

namespace quimbor {

// A card and its slot share a number. A bad pupil drops a card on another free slot while there is one, so that
// every half is put in order for her; the last card can only go in its own.
inline void OrderTheCards(Pupil& pupil) {
    const std::vector<Ref<Node>> cards = Scene::FindAllWithTag("Draggable");
    const std::vector<Ref<Node>> slots = Scene::FindAllWithTag("DropZone");
    const auto slotOf = [](Ref<Node> card) {
        return [card](Ref<Node> slot) {
            return slot->Get<GameObjectTable>()->puesto == card->Get<GameObjectTable>()->puesto;
        };
    };
    for (const Ref<Node>& card : cards) {
        if (const Ref<Node> slot = pupil.Choose(slots, slotOf(card))) return pupil.Drag(card, slot);
    }
    for (const Ref<Node>& card : cards) {
        const auto slot = std::ranges::find_if(slots, slotOf(card));
        if (slot != slots.end()) return pupil.Drag(card, *slot);
    }
}

}  // namespace quimbor
