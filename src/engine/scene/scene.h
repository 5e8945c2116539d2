#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// The objects now in play. Finding sees active nodes only.
class Scene {
public:
    // Replaces the scene at the end of this step. No routine of the old one resumes from now on.
    static void Load(std::string key);
    static const std::string& Key();
    static bool Changing();
    // Makes the node a root that outlives scene changes.
    static void KeepAcrossScenes(Ref<Node> node);
    // Holds one root's tree still, frame steps and routines alike, until another or none is given.
    static void Hold(Ref<Node> root);

    static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);
    static std::vector<Ref<Node>> Roots();

    // A name, or a path that starts at any depth (at a root if it begins with "/"). Get throws where Find gives none.
    static Ref<Node> Find(std::string_view path);
    static Ref<Node> Get(std::string_view path);
    static Ref<Node> FindWithTag(std::string_view tag);
    static std::vector<Ref<Node>> FindAllWithTag(std::string_view tag);
    // Every active node, depth first.
    static std::vector<Ref<Node>> ActiveNodes();

    template <class T>
    static std::vector<Ref<T>> FindAll() {
        std::vector<Ref<T>> found;
        for (const Ref<Node>& node : ActiveNodes()) {
            if (const Ref<T> component = node->TryGet<T>()) found.push_back(component);
        }
        return found;
    }
    template <class T>
    static Ref<T> FindFirst() {
        const auto found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }
};

// Makes an object from the template with that key. Its pose in the template becomes its pose under `parent`.
Ref<Node> Instantiate(std::string_view prefabKey, Ref<Node> parent = nullptr);
// Copies a live tree with its declared fields. Under a parent it takes the source's local pose, else its world pose.
Ref<Node> Clone(Ref<Node> source, Ref<Node> parent = nullptr);

// At the end of this step. Destroying none is harmless.
void Destroy(Ref<Node> node);
void Destroy(Ref<Component> component);

}  // namespace quimbor
