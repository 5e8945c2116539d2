/*
 * Uncovers the portrait with a scale tween and sets the face's clip and frame.
 */
#include "widgets/expresions.h"

#include "engine/tween/tween.h"

namespace quimbor {

QUIMBOR_COMPONENT(IExpresions);

void IExpresions::ShowPortrait() {
    Cover()->visible = false;
    // The goal comes from the saved _scale, not the current one, so repeated calls don't add up.
    Tween::ScaleTo(node, _scale + Vec3(0.1f, 0.1f, 1),
                   {.time = 0.5f, .ease = Ease::OutElastic, .onComplete = [this] { ShakeComplete(); }});
}

void IExpresions::SetClip(std::string_view clip) {
    Face()->PlayFromFrame(clip, 0);
    Face()->Stop();
}

void IExpresions::SetFrame(int frame) {
    _myFrame = frame;
    Face()->SetFrame(frame);
}

}  // namespace quimbor
