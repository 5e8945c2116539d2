#include "worlds/world09/culture_game.h"

namespace quimbor {
namespace {

// Llufke's Mapuche family of the south: the children's clothes for a ceremony, the ruca, and what the family does:
// they look after their animals, tend the garden, and mum weaves at the loom.
struct RPW09R03A01 : RPCultureGame {
    RPW09R03A01() {
        audioQuibGameObjective = audioQuibIntro = audiosPath + "instruccion1";
        SetCostume("mapudungun");
        SetTexts(
            "Arrastra los trajes típicos mapuches y viste a los niños. Cuando estén con todas sus prendas, "
            "presiona la huella de Quimbor.",
            "Arrastra la vivienda mapuche y presiona la huella de Quimbor.",
            "Arrastra las actividades que realizan Llufke y su familia. Luego, presiona la huella de Quimbor.");
        SetClothes({{1, 5, 6}, {2, 3}, {7, 10, 13}, {8, 9}}, {3, 4, 6, 7, 8, 11, 12, 14});
        SetHouses({"carpa", "ruca", "palafito", "iglu", "casaNortina", "casaModerna"}, 2);
        SetActions({"cuidan", "extraen", "jardin", "mamaTeje"}, {1, 3, 4});
    }
};

class W09R03A01 : public CultureGame {};

QUIMBOR_COMPONENT(W09R03A01);
QUIMBOR_SLOT(W09R03A01, RPW09R03A01);

}  // namespace
}  // namespace quimbor
