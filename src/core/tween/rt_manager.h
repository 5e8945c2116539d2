#pragma once

#include <map>

#include "core/tween/rue_tween.h"
#include "engine/scene/component.h"

namespace quimbor {

// Gives its node at most one running tween for each animation id.
class RTManager : public Component {
public:
    // The tween that had this id ends without its callbacks.
    RueTweener PlayAndReplace(int AnimationID, RueTweener tween);

private:
    std::map<int, RueTweener> _tweens;
};

// Tweens that replace the node's earlier one of the same id. Moves are straight, even and in world space.
class RTManagerHelper {
public:
    template <class T>
    static Ref<T> GetOrAddComponent(Ref<Node> Holder) {
        return Holder->GetOrAdd<T>();
    }
    static RueTweener UniqueGenericTween(Ref<Node> node, int AnimationID, RueTweener::FloatCallback callback,
                                         float duration);
    static RueTweener UniqueGenericTween(Ref<Component> component, int AnimationID, RueTweener::FloatCallback callback,
                                         float duration);
    static RueTweener UniqueAnimatePosition(Ref<Node> node, int AnimationID, Vec3 FinalPosition, Vec3 from,
                                            float ElapsedTime);
    static RueTweener UniqueAnimatePositionSpeedBased(Ref<Node> node, int AnimationID, Vec3 FinalPosition, Vec3 from,
                                                      float Speed);
    // From where the node is now.
    static RueTweener UniqueAnimateRelativePosition(Ref<Node> node, int AnimationID, Vec3 FinalPosition,
                                                    float ElapsedTime);
    static RueTweener UniqueAnimateRelativePositionSpeedBased(Ref<Node> node, int AnimationID, Vec3 FinalPosition,
                                                              float Speed);
};

}  // namespace quimbor
