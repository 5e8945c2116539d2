#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace quimbor {

class Component;
class Node;

// What a message may carry.
using Argument = std::variant<std::monostate, Ref<Node>, bool, int, float, std::string, Vec3>;

// An object of the scene: a place in the tree, a pose, and the components that make it look and act.
// One unit is one pixel of the design screen; y is up and a smaller z is nearer.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;
    std::string tag;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    // Scales how the tree is drawn and nothing else: a pressed button shrinks by it.
    float drawnScale = 1;

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    // Moves in the plane and keeps the depth.
    void SetXY(Vec2 position) { SetPosition({position, Position().z}); }
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    // Exact unless a stretched parent is also turned against its child.
    Vec3 WorldScale() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    // Along an axis whose scale is 0, every point is at 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // Whether this node and all above it are switched on.
    bool Active() const { return _active; }
    bool ActiveSelf() const { return _activeSelf; }
    // Switching off ends the routines of the whole tree.
    void SetActive(bool active);

    Ref<Node> Parent() const { return _parent; }
    Ref<Node> Root();
    // None makes it a root. The world pose is kept unless told otherwise.
    void SetParent(Ref<Node> parent, bool keepWorldPose = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // "Root/Child/This"
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    // Children are found whether active or not. Child throws when there is none; FindChild gives none.
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Node> Child(int index) const;
    Ref<Node> Child(std::string_view path) const;
    Ref<Node> FindChild(std::string_view path) const;
    std::vector<Ref<Node>> Children() const;
    // This node and all below it, depth first.
    std::vector<Ref<Node>> Tree();

    // Get throws when the node has no such component; TryGet gives none.
    template <class T>
    Ref<T> Get() const;
    template <class T>
    Ref<T> TryGet() const;
    template <class T>
    Ref<T> GetOrAdd();
    template <class T>
    Ref<T> Add();
    // Every T on this node and below it, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllInTree();
    // The nearest T on this node or above it, or none.
    template <class T>
    Ref<T> FindInParents() const;
    // The T of each direct child, in child order.
    template <class T>
    std::vector<Ref<T>> GetInEachChild() const;

    // Calls the message on each component here that declares it, enabled or not. Nobody receiving it is an error for
    // Send and an answer of false for TrySend. An inactive node receives nothing.
    void Send(std::string_view message, const Argument& argument = {});
    bool TrySend(std::string_view message, const Argument& argument = {});

    // For the engine's own walks, which must not change the tree as they go.
    const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return _children; }
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return _components; }

private:
    friend class Stage;
    friend class TreeBuilder;

    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _activeSelf = true;
    bool _active = false;
    bool _keptAcrossScenes = false;
};

template <class T>
Ref<T> Node::TryGet() const {
    for (const auto& component : _components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::Get() const {
    const Ref<T> component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return component;
}

template <class T>
Ref<T> Node::GetOrAdd() {
    const Ref<T> component = TryGet<T>();
    return component ? component : Add<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetAllInTree() {
    std::vector<Ref<T>> found;
    for (const Ref<Node>& node : Tree()) {
        for (const auto& component : node->_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }
    return found;
}

template <class T>
Ref<T> Node::FindInParents() const {
    const Ref<T> own = TryGet<T>();
    return own || !_parent ? own : _parent->FindInParents<T>();
}

template <class T>
std::vector<Ref<T>> Node::GetInEachChild() const {
    std::vector<Ref<T>> found;
    for (const auto& child : _children) found.push_back(child->Get<T>());
    return found;
}

}  // namespace quimbor
