#include "templates/stories/interactive_text_tale.h"

namespace quimbor {
namespace {

struct RPW09R01A00 : RPInteractiveTextTaleSwipe {
    RPW09R01A00() {
        taleGameObject += "Cuento_josue";
        quibSpriteBody = "libro_josue";
        interactiveWords = {"illapata", "calamina", "pastear", "paren", "huainitos"};
    }
};

// Josué, an Aymara boy of the altiplano, tells of his house, his llamas and his family's fiesta. A tap on one of his
// words says it.
class W09R01A00 : public InteractiveTextTaleSwipe {};

QUIMBOR_COMPONENT(W09R01A00);
QUIMBOR_SLOT(W09R01A00, RPW09R01A00);

}  // namespace
}  // namespace quimbor
