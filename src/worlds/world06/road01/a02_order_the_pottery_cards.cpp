#include "templates/stories/order_cards.h"

namespace quimbor {
namespace {

// Two stories of the pottery village. A tapped card says nothing, and the hint is Quimbor's general one.
struct RPW06R01A02 : RPOrderCards {
    RPW06R01A02() {
        SetOpening("instruccion", "instruccion", "Ordena los dibujos arrastrándolos al número que corresponde.");
        AddClipsByName(congrats);
        AddClipsByName({"solution", "quibOutro"});
        board = "Prefabs/World06/Road01/Activity02/W06OrderCards";
        hintClip = "QuibHint";
        tellsPictures = false;
        mascotName = "Quibesano";
        mascotBody = "Stripes";
    }
};

class W06R01A02 : public GameLogic<RPW06R01A02, OrderCards> {};

QUIMBOR_COMPONENT(W06R01A02);
QUIMBOR_SLOT(W06R01A02, RPW06R01A02);

}  // namespace
}  // namespace quimbor
