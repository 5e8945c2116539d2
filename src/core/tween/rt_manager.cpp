#include "core/tween/rt_manager.h"

#include "core/utils/numbers.h"

namespace quimbor {

QUIMBOR_COMPONENT(RTManager);

RueTweener RTManager::PlayAndReplace(int id, RueTweener tween) {
    _tweens[id].Kill();
    return _tweens[id] = tween;
}

RueTweener RTManagerHelper::UniqueGenericTween(Ref<Node> node, int id, RueTweener::FloatCallback callback,
                                               float duration) {
    return node->GetOrAdd<RTManager>()->PlayAndReplace(id, RueTween::Generic(duration, std::move(callback), node));
}

RueTweener RTManagerHelper::UniqueGenericTween(Ref<Component> component, int id, RueTweener::FloatCallback callback,
                                               float duration) {
    return UniqueGenericTween(component->node, id, std::move(callback), duration);
}

RueTweener RTManagerHelper::UniqueAnimatePosition(Ref<Node> node, int id, Vec3 to, Vec3 from, float duration) {
    const auto place = [=](float fraction) { node->SetPosition(Utils::Lerp(from, to, fraction)); };
    return UniqueGenericTween(node, id, place, duration);
}

RueTweener RTManagerHelper::UniqueAnimatePositionSpeedBased(Ref<Node> node, int id, Vec3 to, Vec3 from, float speed) {
    if (speed == 0) {
        Log::Error("Cant have a speed of 0, adding a very tiny amount");
        speed = 0.0001f;
    }
    return UniqueAnimatePosition(node, id, to, from, glm::distance(from, to) / speed);
}

RueTweener RTManagerHelper::UniqueAnimateRelativePosition(Ref<Node> node, int id, Vec3 to, float duration) {
    return UniqueAnimatePosition(node, id, to, node->Position(), duration);
}

RueTweener RTManagerHelper::UniqueAnimateRelativePositionSpeedBased(Ref<Node> node, int id, Vec3 to, float speed) {
    return UniqueAnimatePositionSpeedBased(node, id, to, node->Position(), speed);
}

}  // namespace quimbor
