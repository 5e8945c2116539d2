#include "templates/stories/order_cards.h"

namespace quimbor {
namespace {

// The bus tale in two halves, and a tapped card tells its picture.
struct RPW05R01A01 : RPOrderCards {
    RPW05R01A01() {
        SetOpening("instruccion", "instruccion", "Arrastra cada cuadro al lugar que le corresponde.");
        AddClipsByName(congrats);
        AddClipsByName({"sectionOne1", "sectionOne2", "sectionOne3", "sectionOne4", "sectionTwo1", "sectionTwo2",
                        "sectionTwo3", "sectionTwo4", "hint", "solution", "quibOutro"});
        board = "Prefabs/World05/Road01/Activity01/W05OrderCards";
        mascotBody = "Uniformado";
    }
};

class W05R01A01 : public GameLogic<RPW05R01A01, OrderCards> {};

QUIMBOR_COMPONENT(W05R01A01);
QUIMBOR_SLOT(W05R01A01, RPW05R01A01);

}  // namespace
}  // namespace quimbor
