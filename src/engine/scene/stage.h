#pragma once

#include <array>
#include <optional>

#include "engine/engine.h"
#include "engine/routines/delayed_calls.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/component.h"

namespace quimbor {

// Owns every node and takes the components through their life. It is the engine's own: game code uses Scene.
class Stage : public Service {
public:
    enum class FrameStep { Fixed, Update, Late };

    Scheduler routines;
    DelayedCalls delayedCalls;
    Ref<Node> held;

    std::vector<std::unique_ptr<Node>>& Roots() { return _roots; }
    // Puts a finished tree in the scene, still asleep: RefreshActive wakes it.
    Node& Adopt(std::unique_ptr<Node> tree, Ref<Node> parent);
    // Run the create, enable and disable steps that a change of a switch or a parent calls for.
    void RefreshActive(Node& node) { RefreshActive({&node}); }
    void RefreshActive(const std::vector<Node*>& trees);
    void RefreshEnabled(Component& component);

    void RunStarts();
    void Run(FrameStep step);
    void ResumeRoutines();
    void TellAppPause(bool paused);

    void Doom(Ref<Node> node) { _doomedNodes.push_back(node); }
    void Doom(Ref<Component> component) { _doomedComponents.push_back(component); }
    void DestroyDoomed();
    void DestroyEverything();

    void KeepAcrossScenes(Node& node);
    const std::string& SceneKey() const { return _sceneKey; }
    void RequestScene(std::string key) { _pendingScene = std::move(key); }
    bool ChangePending() const { return _pendingScene.has_value(); }
    // Whether the scene change that is pending takes the node away.
    bool Leaving(Node& node) const;
    void DestroyScene();
    void LoadPendingScene();

private:
    void MarkActive(Node& node, std::vector<Ref<Component>>& changed);
    bool MayRun(const Component& component) const;
    void Finish(Component& component);
    void DestroyNow(Node& node);

    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<Ref<Component>> _unstarted;
    std::array<std::vector<Ref<Component>>, 3> _stepping;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::string _sceneKey;
    std::optional<std::string> _pendingScene;
};

}  // namespace quimbor
