#include "core/components/game_object_table.h"
#include "engine/render/sprite.h"
#include "players/player.h"

namespace quimbor {
namespace {

// The picture that completes each analogy, by its number.
const std::map<int, std::string> kRight{{1, "tenedor"}, {2, "rayador"}, {3, "leche"},   {4, "frutas"},
                                        {5, "miel"},    {6, "vaso"},    {7, "cuchara"}, {8, "naranjas"}};

// A bad pupil taps a wrong picture while there is one she has not tried.
void CompleteTheAnalogy(Pupil& pupil) {
    Ref<Node> area;
    for (const Ref<Node>& child : pupil.Activity<IBaseGameLogic>()->node->Children()) {
        if (child->name.starts_with("AreaDeJuego")) area = child;
    }
    if (!area) return;
    const std::string& right = kRight.at(area->Get<GameObjectTable>()->puesto);
    const auto isRight = [&](Ref<Node> picture) { return picture->Get<Sprite>()->Name() == right; };
    std::vector<Ref<Node>> pictures;
    for (const Ref<Node>& picture : area->Child("Opciones")->Children()) {
        if (picture->Active()) pictures.push_back(picture);
    }
    pupil.Tap(pupil.Choose(pictures, isRight));
}

const bool added = AddPlayer({.slot = "W03R02A03", .turn = CompleteTheAnalogy, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
