/*
 * Takes components through create, enable, start, step and destroy. A change of switch or parent
 * enters at RefreshActive, which marks the nodes and then has RefreshEnabled call the hooks and
 * queue newly live components in _unstarted. RunStarts starts those and adds them to the three
 * _stepping lists that Run walks. Doom only notes what is to go, and DestroyDoomed carries it out
 * later, so a hook may ask for destruction in the middle of a walk. MayRun holds components still
 * while their root is held or about to leave with its scene.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"

namespace quimbor {

Node& Stage::Adopt(std::unique_ptr<Node> tree, Ref<Node> parent) {
    tree->_parent = parent.OrNull();
    // Looked up before the move below, after which `tree` is null.
    auto& siblings = tree->Siblings();
    return *siblings.emplace_back(std::move(tree));
}

void Stage::RefreshActive(const std::vector<Node*>& trees) {
    // Every node changes first, so that a create step can find the others.
    std::vector<Ref<Component>> changed;
    for (Node* tree : trees) MarkActive(*tree, changed);
    for (const Ref<Component>& component : changed) RefreshEnabled(*component);
}

void Stage::MarkActive(Node& node, std::vector<Ref<Component>>& changed) {
    const bool active = node._activeSelf && (!node._parent || node._parent->_active);
    // A child's state depends only on its own switch and its parent's state, so nothing below an
    // unchanged node needs a visit.
    if (node._active == active) return;
    node._active = active;
    for (const auto& component : node._components) {
        if (!active) routines.StopAll(*component);
        changed.push_back(component.get());
    }
    for (const auto& child : node._children) MarkActive(*child, changed);
}

void Stage::RefreshEnabled(Component& component) {
    // The first time its node is active, even a disabled component is created. While the node is
    // inactive the exchange is not reached, so creation stays due.
    if (component.node->Active() && !std::exchange(component._created, true)) {
        Guarded(&component, [&] { component.OnCreate(); });
    }
    // Worked out after OnCreate, which may have changed a switch.
    const bool live = component._enabled && component.node->Active();
    if (std::exchange(component._live, live) == live) return;
    if (live && !component._started) _unstarted.push_back(&component);
    Guarded(&component, [&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Stage::RunStarts() {
    while (!_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            // A component enabled, disabled and enabled again before its start is queued twice,
            // and _started drops the second entry. One that is not live keeps _started false and
            // is queued again when it next goes live.
            if (!component || !component->_live || std::exchange(component->_started, true)) continue;
            for (auto& components : _stepping) components.push_back(component);
            Guarded(component.OrNull(), [&] { component->Start(); });
        }
    }
}

void Stage::Run(FrameStep step) {
    static constexpr std::array kSteps = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
    const auto call = kSteps[static_cast<size_t>(step)];
    auto& components = _stepping[static_cast<size_t>(step)];

    for (Ref<Component>& entry : components) {
        Component* component = entry.OrNull();
        if (!component || !component->_live || !MayRun(*component)) continue;
        Guarded(component, [&] { (component->*call)(); });
        // A component that raised _skipsStep during the call leaves this step's list for good. Its
        // entries for the other steps stay.
        if (std::exchange(component->_skipsStep, false)) entry = nullptr;
    }
    std::erase_if(components, [](const Ref<Component>& entry) { return !entry; });
}

void Stage::ResumeRoutines() {
    const auto mayRun = [this](const Component& owner) { return MayRun(owner); };
    delayedCalls.RunDue(mayRun);
    routines.ResumeDue(mayRun);
    routines.Sweep();
}

bool Stage::MayRun(const Component& component) const {
    if (!_pendingScene && !held) return true;
    return component.node->Root() != held && !Leaving(*component.node);
}

bool Stage::Leaving(Node& node) const {
    return _pendingScene && !node.Root()->_keptAcrossScenes;
}

void Stage::TellAppPause(bool paused) {
    std::vector<Ref<Component>> components;
    for (const auto& root : _roots) std::ranges::copy(root->GetAllInTree<Component>(), std::back_inserter(components));
    for (const Ref<Component>& component : components) {
        if (component->_live) Guarded(component.OrNull(), [&] { component->OnAppPause(paused); });
    }
}

void Stage::Finish(Component& component) {
    routines.StopAll(component);
    component.SetEnabled(false);
    // Only a component that had its OnCreate gets an OnDestroy.
    if (component._created) Guarded(&component, [&] { component.OnDestroy(); });
}

void Stage::DestroyNow(Node& node) {
    node.SetActive(false);
    for (const Ref<Component>& component : node.GetAllInTree<Component>()) Finish(*component);
    routines.Sweep();
    // From here on each Ref to a node of the tree reads as none, before the tree is taken out.
    for (const Ref<Node>& member : node.Tree()) member->MarkDestroyed();
    node.Detach();
}

void Stage::DestroyDoomed() {
    // OnDestroy may doom more objects, so the lists are taken in batches until both stay empty. An
    // object doomed twice reads as none the second time and is skipped.
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            Finish(*component);
            routines.Sweep();
            const Component* doomed = component.OrNull();
            std::erase_if(component->node->_components, [&](const auto& owned) { return owned.get() == doomed; });
        }
        for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
}

void Stage::DestroyEverything() {
    DestroyScene();
    while (!_roots.empty()) DestroyNow(*_roots.back());
}

void Stage::KeepAcrossScenes(Node& node) {
    // Leaving and DestroyScene look at the flag of a root only, so the node must become one.
    node.SetParent(nullptr);
    node._keptAcrossScenes = true;
}

void Stage::DestroyScene() {
    for (const auto& root : _roots) {
        if (!root->_keptAcrossScenes) Doom(root.get());
    }
    DestroyDoomed();
}

void Stage::LoadPendingScene() {
    // Needs a pending scene. Emptying the request first lets one made during the load survive.
    _sceneKey = *std::exchange(_pendingScene, {});
    Log::Info("Opening the scene {}", _sceneKey);
    Guarded(nullptr, [&] { Assets::Load<Prefab>(_sceneKey)->InstantiateAsScene(); });
}

}  // namespace quimbor
