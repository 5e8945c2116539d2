#include "templates/stories/interactive_text_tale.h"

namespace quimbor {
namespace {

struct RPW09R03A00 : RPInteractiveTextTaleSwipe {
    RPW09R03A00() {
        taleGameObject += "Cuento_llufke";
        quibSpriteBody = "libro_llufke";
    }
};

// Llufke, a Mapuche girl of the south, tells of her ruca, her jardín and what her family does. No word is listed, so
// every tap reads the page again.
class W09R03A00 : public InteractiveTextTaleSwipe {};

QUIMBOR_COMPONENT(W09R03A00);
QUIMBOR_SLOT(W09R03A00, RPW09R03A00);

}  // namespace
}  // namespace quimbor
