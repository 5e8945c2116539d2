#include "players/player.h"

namespace quimbor {
namespace {

// The node of the thing that the instruction names first.
Ref<Node> NamedThing(Pupil& pupil, const StringMap& nodesByWord) {
    const auto position = [&](const auto& entry) { return pupil.Instruction().find(entry.first); };
    return pupil.At(std::ranges::min_element(nodesByWord, {}, position)->second);
}

// A bad pupil brings another thing, and when only the right one is left she lets it go where it is.
void TidyTheRoom(Pupil& pupil) {
    const Ref<Node> named = NamedThing(pupil, {{"lámpara", "Lampara"},
                                               {"zapatillas", "Zapatillas"},
                                               {"peluche", "Oso"},
                                               {"pelota", "Pelota"},
                                               {"camisa", "Camisa"},
                                               {"mochila", "Mochila"},
                                               {"avión", "Avion"},
                                               {"ropa", "Canasto"}});
    const auto isNamed = [&](Ref<Node> thing) { return thing == named; };
    const Ref<Node> thing = pupil.Choose(Scene::FindAllWithTag("Draggable"), isNamed);
    thing ? pupil.Drag(thing, pupil.At("DropZone")) : pupil.Tap(named);
}

// Misses cost nothing and never end a turn, so a bad pupil tries the girl's window once and then gets it right.
void FillTheHouse(Pupil& pupil) {
    const Ref<Node> named = NamedThing(pupil, {{"niño", "Nino"},
                                               {"abuelo", "Abuelo"},
                                               {"mamá", "Mama"},
                                               {"abuela", "Abuela"},
                                               {"papá", "Papa"},
                                               {"árbol", "Arbol"},
                                               {"moto", "Moto"},
                                               {"pajarito", "Pajaro"}});
    if (!pupil.Good()) {
        pupil.Drag(named, pupil.At("Nina"));
        pupil.WaitUntil([&] { return pupil.State() == IBaseGameLogic::GAME; }, 5);
    }
    if (named->tag == "Draggable") pupil.Drag(named, pupil.At("DropZone"));
}

const bool added = AddPlayer({.slot = "W01R02A03", .turn = TidyTheRoom, .best = 16, .worst = 0}) &&
                   AddPlayer({.slot = "W01R02A04", .turn = FillTheHouse, .best = 16, .worst = 16});

}  // namespace
}  // namespace quimbor
