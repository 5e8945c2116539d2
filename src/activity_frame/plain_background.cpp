#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace quimbor {

// Stretches the plain blue picture over the whole view.
class IBGScript : public Component {
    void OnEnable() override {
        const Ref<Sprite> sprite = node->GetOrAdd<Sprite>();
        sprite->SetImage("Sprites/Backgrounds/BGBlue");
        node->localScale = {Camera::Main()->View().Size() / sprite->Size(), node->localScale.z};
    }
};
QUIMBOR_COMPONENT(IBGScript);

}  // namespace quimbor
