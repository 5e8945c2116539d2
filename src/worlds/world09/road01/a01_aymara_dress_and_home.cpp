#include "worlds/world09/culture_game.h"

namespace quimbor {
namespace {

// Josué's Aymara family of the altiplano: the children's festival clothes, the casa nortina, and what the family
// does: they grow quinoa and potatoes, dance huainitos and herd their llamas.
struct RPW09R01A01 : RPCultureGame {
    RPW09R01A01() {
        audioQuibGameObjective = audioQuibIntro = audiosPath + "instruccion1";
        SetCostume("aymara");
        SetTexts(
            "Arrastra los trajes típicos aymaras y viste a los niños. Cuando estén con todas sus prendas, "
            "presiona la huella de Quimbor.",
            "Arrastra la casa de Josué y presiona la huella de Quimbor.",
            "Arrastra las tres actividades que realizan Josué y su familia. Luego, presiona la huella de Quimbor.");
        SetClothes({{1, 2, 3}, {4, 5}, {9, 12}, {10, 11, 14}}, {2, 4, 6, 7, 8, 10, 12, 13});
        SetHouses({"palafito", "ruca", "carpa", "iglu", "casaNortina", "casaModerna"}, 5);
        SetActions({"extraen", "cultivan", "huainitos", "mariscar", "pastorean"}, {2, 3, 5});
    }
};

class W09R01A01 : public CultureGame {};

QUIMBOR_COMPONENT(W09R01A01);
QUIMBOR_SLOT(W09R01A01, RPW09R01A01);

}  // namespace
}  // namespace quimbor
