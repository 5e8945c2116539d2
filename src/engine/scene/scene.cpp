/*
 * Serves calls on the scene in play by passing them to the Stage service, which owns the nodes.
 * Lookups rest on two recursive helpers: Search walks the active nodes depth first and asks a
 * callable about each, while Follow matches a path downwards from one node. Results are Refs, so
 * the caller owns nothing and sees none once a node is destroyed.
 */
#include "engine/scene/scene.h"

#include "engine/assets/assets.h"
#include "engine/scene/prefab.h"
#include "engine/scene/stage.h"

namespace quimbor {
namespace {

using Nodes = std::vector<std::unique_ptr<Node>>;

// The first active node, depth first, for which `match` gives one.
Node* Search(const Nodes& nodes, const auto& match) {
    for (const auto& node : nodes) {
        // An inactive node hides its whole subtree, since its children are not visited either.
        if (!node->Active()) continue;
        if (Node* found = match(*node)) return found;
        if (Node* found = Search(node->OwnedChildren(), match)) return found;
    }
    return nullptr;
}

// The active node that `path` leads to when its first name is that of `start`.
Node* Follow(Node& start, std::string_view path) {
    // Without a slash this is npos, and substr then takes the whole path as the name.
    const size_t slash = path.find('/');
    if (!start.Active() || start.name != path.substr(0, slash)) return nullptr;
    if (slash == path.npos) return &start;
    for (const auto& child : start.OwnedChildren()) {
        // Siblings may share a name, so a dead end below one of them must not stop the search.
        if (Node* found = Follow(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace

void Scene::Load(std::string key) {
    TheService<Stage>().RequestScene(std::move(key));
}

const std::string& Scene::Key() {
    return TheService<Stage>().SceneKey();
}

bool Scene::Changing() {
    return TheService<Stage>().ChangePending();
}

void Scene::KeepAcrossScenes(Ref<Node> node) {
    TheService<Stage>().KeepAcrossScenes(*node);
}

void Scene::Hold(Ref<Node> root) {
    TheService<Stage>().held = root;
}

Ref<Node> Scene::Create(std::string name, Ref<Node> parent) {
    Stage& stage = TheService<Stage>();
    Node& node = stage.Adopt(std::make_unique<Node>(std::move(name)), parent);
    // Adopt leaves the node asleep. This wakes it, unless its parent is inactive.
    stage.RefreshActive(node);
    return &node;
}

std::vector<Ref<Node>> Scene::Roots() {
    std::vector<Ref<Node>> roots;
    for (const auto& root : TheService<Stage>().Roots()) roots.push_back(root.get());
    return roots;
}

Ref<Node> Scene::Find(std::string_view path) {
    const Nodes& roots = TheService<Stage>().Roots();
    // Each active node is tried as the start of the path, so "menu/play" is found below any active
    // ancestor.
    if (!path.starts_with('/')) return Search(roots, [&](Node& node) { return Follow(node, path); });
    for (const auto& root : roots) {
        if (Node* found = Follow(*root, path.substr(1))) return found;
    }
    return nullptr;
}

Ref<Node> Scene::Get(std::string_view path) {
    const Ref<Node> node = Find(path);
    if (!node) throw std::out_of_range(fmt::format("the scene has no active \"{}\"", path));
    return node;
}

Ref<Node> Scene::FindWithTag(std::string_view tag) {
    return Search(TheService<Stage>().Roots(), [&](Node& node) { return node.tag == tag ? &node : nullptr; });
}

std::vector<Ref<Node>> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Node>> nodes = ActiveNodes();
    std::erase_if(nodes, [&](const Ref<Node>& node) { return node->tag != tag; });
    return nodes;
}

std::vector<Ref<Node>> Scene::ActiveNodes() {
    std::vector<Ref<Node>> nodes;
    // A match that gives null for each node never stops Search, which turns it into a full walk.
    Search(TheService<Stage>().Roots(), [&](Node& node) -> Node* {
        nodes.push_back(&node);
        return nullptr;
    });
    return nodes;
}

Ref<Node> Instantiate(std::string_view prefabKey, Ref<Node> parent) {
    return Assets::Load<Prefab>(prefabKey)->Instantiate(parent);
}

void Destroy(Ref<Node> node) {
    // Doom only queues the node, so it stays usable until the Stage destroys what is doomed.
    if (node) TheService<Stage>().Doom(node);
}

void Destroy(Ref<Component> component) {
    if (component) TheService<Stage>().Doom(component);
}

}  // namespace quimbor
