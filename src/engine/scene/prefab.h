#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace quimbor {

// An object template or a scene, as the content build writes it. A mistake in one is thrown with its file and line.
class Prefab {
public:
    static constexpr AssetKind kKind{"Prefabs", ".prefab"};

    explicit Prefab(const AssetFile& file);
    explicit Prefab(const nlohmann::ordered_json& tree);
    ~Prefab();

    // Builds the whole tree, then runs its create and enable steps.
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const;
    // The root's children become roots of the scene.
    void InstantiateAsScene() const;
    // Builds the tree and throws it away unwoken, to find unknown components, fields, nodes and assets.
    void Verify() const;

private:
    std::unique_ptr<const nlohmann::ordered_json> _tree;
};

using PrefabRef = std::shared_ptr<const Prefab>;

}  // namespace quimbor
