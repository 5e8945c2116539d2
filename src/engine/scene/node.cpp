/*
 * Keeps the tree of nodes and works out their poses. Each parent owns its children, the Stage's
 * list holds the roots, and _parent is a plain pointer back up. Only local poses are stored, so
 * world values are computed up the chain of parents on every call. Switching a node, moving it to
 * another parent or attaching a component changes the data first and then has the Stage refresh
 * what is live.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/scene/stage.h"

namespace quimbor {
namespace {

// Divides axis by axis, giving `fallback` where the divisor is 0.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    // A divisor within 1e-9 of 0 counts as 0, which keeps infinities out of the pose. {6, 4, 1} by
    // {2, 0, 1} with a fallback of 0 gives {3, 0, 1}.
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisor[axis]) > 1e-9f) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

void CollectTree(Node& node, std::vector<Ref<Node>>& nodes) {
    nodes.push_back(&node);
    for (const auto& child : node.OwnedChildren()) CollectTree(*child, nodes);
}

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Vec3 Node::Position() const {
    return _parent ? _parent->ToWorld(localPosition) : localPosition;
}

void Node::SetPosition(Vec3 position) {
    if (!_parent) {
        localPosition = position;
        return;
    }
    // Under a flattened parent no local value reaches the position, so that axis stays as it is.
    const auto flattened = glm::equal(_parent->WorldScale(), Vec3(0));
    // Where `flattened` is true, mix takes the old local value; ToLocal would give 0 there and
    // lose it.
    localPosition = glm::mix(_parent->ToLocal(position), localPosition, flattened);
}

Quat Node::Rotation() const {
    return _parent ? _parent->Rotation() * localRotation : localRotation;
}

void Node::SetRotation(Quat rotation) {
    // The parent's turn is undone on the left because Rotation multiplies it on the left.
    // Normalizing stops rounding errors from building up.
    localRotation = glm::normalize(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * localScale : localScale;
}

Mat4 Node::WorldMatrix() const {
    Mat4 local = glm::mat4_cast(localRotation);
    // Scaling the columns makes the scale act before the rotation, the same order as in ToWorld.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
    local[3] = glm::vec4(localPosition, 1);
    return _parent ? _parent->WorldMatrix() * local : local;
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    // Scale, turn, then move: with scale 2, a quarter turn about z and position (10, 0, 0), the
    // point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (10, 2, 0). ToLocal undoes these steps in
    // reverse.
    const Vec3 inParent = localPosition + localRotation * (localPoint * localScale);
    return _parent ? _parent->ToWorld(inParent) : inParent;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::inverse(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    TheService<Stage>().RefreshActive(*this);
}

Ref<Node> Node::Root() {
    return _parent ? _parent->Root() : this;
}

void Node::SetParent(Ref<Node> parent, bool keepWorldPose) {
    if (parent.OrNull() == _parent) return;
    // Going up from the new parent must not meet this node, or the two would own each other in a
    // loop cut off from the roots.
    for (const Node* above = parent.OrNull(); above; above = above->_parent) {
        if (above == this) throw std::logic_error(Path() + " cannot be put inside itself");
    }

    // The world pose has to be read before the move, since it is computed through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Detach finds the old list through _parent, so it must run before _parent changes. Until the
    // push below, `self` alone owns the node.
    std::unique_ptr<Node> self = Detach();
    _parent = parent.OrNull();
    Siblings().push_back(std::move(self));
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. An axis that the parent
        // flattens keeps its local scale.
        localScale = _parent ? Divide(scale, _parent->WorldScale(), localScale) : scale;
    }
    TheService<Stage>().RefreshActive(*this);
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // The index counts places after the removal: moving A to 2 in [A, B, C] inserts it at the end
    // of [B, C]. An index out of range goes to the nearest end.
    std::unique_ptr<Node> self = Detach();
    auto& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, std::ssize(siblings)), std::move(self));
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

Ref<Node> Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range(fmt::format("{} has no child {}", Path(), index));
    return _children[index].get();
}

Ref<Node> Node::Child(std::string_view path) const {
    const Ref<Node> child = FindChild(path);
    if (!child) throw std::out_of_range(fmt::format("{} has no child \"{}\"", Path(), path));
    return child;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const auto follow = [&](Node* next) -> Ref<Node> {
        return !next || slash == path.npos ? next : next->FindChild(path.substr(slash + 1));
    };

    if (first == ".") return follow(const_cast<Node*>(this));
    if (first == "..") return follow(_parent);
    for (const auto& child : _children) {
        if (child->name != first) continue;
        // Names may repeat, so a dead end moves on to the next child of that name. With two
        // children "Slot", "Slot/Icon" finds the icon even if only the second has one.
        if (const Ref<Node> found = follow(child.get())) return found;
    }
    return nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

std::vector<Ref<Node>> Node::Tree() {
    std::vector<Ref<Node>> nodes;
    CollectTree(*this, nodes);
    return nodes;
}

void Node::Send(std::string_view message, const Argument& argument) {
    if (_active && !TrySend(message, argument)) Log::Error("{}: nobody receives the message \"{}\"", Path(), message);
}

bool Node::TrySend(std::string_view message, const Argument& argument) {
    if (!_active) return false;
    bool received = false;
    // The count is fixed at the start, so a component added by a receiver misses this message.
    // Indexing stays valid if such an addition moves the vector's storage.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        received |= _components[i]->Receive(message, argument);
    }
    return received;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The node is set before the refresh, because steps that run from there may use it.
    attached.node = this;
    TheService<Stage>().RefreshEnabled(attached);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return _parent ? _parent->_children : TheService<Stage>().Roots();
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // _parent is left alone, so SetSiblingIndex can find the same list again and put the node
    // back.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace quimbor
