#pragma once

#include <map>

#include "core/tween/rue_tween.h"
#include "engine/scene/component.h"

namespace quimbor {

// Gives its node at most one running tween for each animation id.
class RTManager : public Component {
public:
    // The tween that had this id ends without its callbacks.
    RueTweener PlayAndReplace(int id, RueTweener tween);

private:
    std::map<int, RueTweener> _tweens;
};

// Tweens that replace the node's earlier one of the same id. Moves are straight, even and in world space.
class RTManagerHelper {
public:
    static RueTweener UniqueGenericTween(Ref<Node> node, int id, RueTweener::FloatCallback callback, float duration);
    static RueTweener UniqueGenericTween(Ref<Component> component, int id, RueTweener::FloatCallback callback,
                                         float duration);
    static RueTweener UniqueAnimatePosition(Ref<Node> node, int id, Vec3 to, Vec3 from, float duration);
    static RueTweener UniqueAnimatePositionSpeedBased(Ref<Node> node, int id, Vec3 to, Vec3 from, float speed);
    // From where the node is now.
    static RueTweener UniqueAnimateRelativePosition(Ref<Node> node, int id, Vec3 to, float duration);
    static RueTweener UniqueAnimateRelativePositionSpeedBased(Ref<Node> node, int id, Vec3 to, float speed);
};

}  // namespace quimbor
