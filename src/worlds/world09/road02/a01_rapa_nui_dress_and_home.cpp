#include "worlds/world09/culture_game.h"

namespace quimbor {
namespace {

// Vaikiragui's Rapa Nui family: the children's Tapati clothes, the hare paenga of old, and the contests of the
// Tapati: the festival itself, the fishing contest and the race around the volcano.
struct RPW09R02A01 : RPCultureGame {
    RPW09R02A01() {
        audioQuibGameObjective = audioQuibIntro = audiosPath + "instruccion1";
        SetCostume("pascuense");
        SetTexts(
            "Arrastra los trajes típicos pascuenses y viste a los niños. Cuando estén con todas sus prendas, "
            "presiona la huella de Quimbor.",
            "Arrastra la casa antigua pascuense y presiona la huella de Quimbor.",
            "Arrastra las actividades que realizan los pascuenses en la competencia que nos contó Vaikiragui y "
            "presiona la huella de Quimbor.");
        SetClothes({{1, 3, 5}, {4, 6}, {7, 8, 12}, {13, 14}}, {2, 4, 5, 9, 10, 11, 12, 13});
        SetHouses({"iglu", "casaNortina", "carpa", "palafito", "casaModerna", "harePaenga"}, 6);
        SetActions({"tapati", "tejen", "competenciaPesca", "correnVolcan", "huaino"}, {1, 3, 4});
        // The longest instruction of the three needs a wider line.
        bubbleText = Vec2{1042, 70};
    }
};

class W09R02A01 : public CultureGame {};

QUIMBOR_COMPONENT(W09R02A01);
QUIMBOR_SLOT(W09R02A01, RPW09R02A01);

}  // namespace
}  // namespace quimbor
