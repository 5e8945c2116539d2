/*
 * Starts tweens under an id on a node, ending the one that held the id there. The helpers all come
 * down to the first UniqueGenericTween, which finds or adds the node's RTManager, starts the tween
 * and passes it to PlayAndReplace. The manager stores handles, which do not keep a tween's state
 * alive.
 */
#include "core/tween/rt_manager.h"

#include "core/utils/numbers.h"

namespace quimbor {

QUIMBOR_COMPONENT(RTManager);

RueTweener RTManager::PlayAndReplace(int AnimationID, RueTweener tween) {
    // A new id gets an empty handle here, on which Kill does nothing. The new tween already
    // exists, perhaps in the reused state of the old one; the old handle's generation then no
    // longer matches, so Kill spares it.
    _tweens[AnimationID].Kill();
    return _tweens[AnimationID] = tween;
}

RueTweener RTManagerHelper::UniqueGenericTween(Ref<Node> node, int AnimationID, RueTweener::FloatCallback callback,
                                               float duration) {
    return GetOrAddComponent<RTManager>(node)->PlayAndReplace(AnimationID,
                                                              RueTween::Generic(duration, std::move(callback), node));
}

RueTweener RTManagerHelper::UniqueGenericTween(Ref<Component> component, int AnimationID,
                                               RueTweener::FloatCallback callback, float duration) {
    return UniqueGenericTween(component->node, AnimationID, std::move(callback), duration);
}

RueTweener RTManagerHelper::UniqueAnimatePosition(Ref<Node> node, int AnimationID, Vec3 FinalPosition, Vec3 from,
                                                  float ElapsedTime) {
    const auto place = [=](float fraction) { node->SetPosition(Utils::Lerp(from, FinalPosition, fraction)); };
    return UniqueGenericTween(node, AnimationID, place, ElapsedTime);
}

RueTweener RTManagerHelper::UniqueAnimatePositionSpeedBased(Ref<Node> node, int AnimationID, Vec3 FinalPosition,
                                                            Vec3 from, float Speed) {
    if (Speed == 0) {
        Log::Error("Cant have a speed of 0, adding a very tiny amount");
        Speed = 0.0001f;
    }
    // Five units at speed 2 take 2.5 seconds. With no distance to cover the duration is 0, which
    // Start logs and raises to its minimum.
    return UniqueAnimatePosition(node, AnimationID, FinalPosition, from, glm::distance(from, FinalPosition) / Speed);
}

RueTweener RTManagerHelper::UniqueAnimateRelativePosition(Ref<Node> node, int AnimationID, Vec3 FinalPosition,
                                                          float ElapsedTime) {
    // The start is read once, here; FinalPosition is where the move ends, not an offset.
    return UniqueAnimatePosition(node, AnimationID, FinalPosition, node->Position(), ElapsedTime);
}

RueTweener RTManagerHelper::UniqueAnimateRelativePositionSpeedBased(Ref<Node> node, int AnimationID, Vec3 FinalPosition,
                                                                    float Speed) {
    return UniqueAnimatePositionSpeedBased(node, AnimationID, FinalPosition, node->Position(), Speed);
}

}  // namespace quimbor
