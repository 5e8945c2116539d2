/*
 * Finds the person's name that rhymes with the animal in the picture and drags its plate into the
 * sentence's first gap. The sprite name is the key to the table, and the table's value is compared
 * with each plate's text.
 */
#include "karaoke/simple_karaoke.h"
#include "players/player.h"

namespace quimbor {
namespace {

// Keys are sprite names, written without accents, while values must match the plate's text
// exactly, accents included: "delfin" leads to "Serafín".
const StringMap kNames = {
    {"ballena", "Elena"},    {"chancho", "Pancho"}, {"delfin", "Serafín"}, {"foca", "Coca"},
    {"gallina", "Catalina"}, {"gata", "Renata"},    {"gato", "Tato"},      {"gaviota", "Carlota"},
    {"gusano", "Mariano"},   {"leon", "Gastón"},    {"mariposa", "Rosa"},  {"mosquita", "Susanita"},
    {"pez", "Andrés"},       {"rana", "Mariana"},
};

void DragTheRhyme(Pupil& pupil) {
    const std::string& name = kNames.at(pupil.At("AnimalBase/AnimalSprite")->Get<Sprite>()->Name());
    const auto rhymes = [&](Ref<Node> plate) { return plate->Child("Text")->Get<ISimpleKaraokeTMP>()->Text() == name; };
    const Ref<Node> gap = pupil.At("Text")->Get<ISimpleKaraokeTMPSpriteDropZone>()->GetDropZone(0);
    pupil.Drag(pupil.Choose(pupil.Touchable("Draggables"), rhymes), gap);
}

const bool added = AddPlayer({.slot = "W02R03A02", .turn = DragTheRhyme, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
