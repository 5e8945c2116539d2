/*
 * Makes live trees from scene JSON or from other live trees. TreeBuilder first creates all nodes
 * and components, then fills in fields, then runs the finishers that the schemas collected, and
 * only afterwards is the tree handed to the Stage and woken. An exception before that point
 * discards the half-built tree, which its unique_ptr still owns. Component factories come from one
 * shared registry, by name for JSON and by type for clones.
 */
#include "engine/scene/prefab.h"

#include <map>
#include <nlohmann/json.hpp>
#include <typeindex>

#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "support/files.h"

namespace quimbor {
namespace {

using Json = nlohmann::ordered_json;

struct ComponentTypes {
    std::map<std::string, ComponentFactory> byName;
    std::map<std::type_index, ComponentFactory> byType;
};

ComponentTypes& Types() {
    // Created on first use, because components register from static initializers in other source
    // files, whose order is not fixed.
    static ComponentTypes types;
    return types;
}

const Json& Member(const Json& object, const std::string& key) {
    // A missing key gives a lasting empty object, so callers can loop over the result without a
    // test and keep references into it.
    static const Json kNothing = Json::object();
    const auto found = object.find(key);
    return found == object.end() ? kNothing : *found;
}

// Runs `read`, putting the place in the scene file before whatever it throws.
void At(const std::string& source, const std::string& subject, const auto& read) {
    try {
        read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", source, subject, error.what()));
    }
}

void ReadPose(const Data& data, Node& node) {
    if (const auto position = data.Find("position")) Read(*position, node.localPosition);
    if (const auto angle = data.Find("rotation")) {
        // A lone number turns about z, the axis that faces the screen; a list gives an angle for
        // each axis.
        node.localRotation = FromEuler(angle->IsList() ? angle->As<Vec3>() : Vec3(0, 0, angle->As<float>()));
    }
    if (const auto scale = data.Find("scale")) {
        if (scale->IsList()) {
            Read(*scale, node.localScale);
        } else {
            // A lone 2 is read as a Vec2 and gives {2, 2, 1}, leaving the depth unscaled.
            node.localScale = {scale->As<Vec2>(), 1};
        }
    }
}

Ref<Node> Wake(std::unique_ptr<Node> tree, Ref<Node> parent) {
    Stage& stage = TheService<Stage>();
    // The tree must be in its place before the refresh, since whether it is active depends on the
    // nodes above it.
    Node& node = stage.Adopt(std::move(tree), parent);
    stage.RefreshActive(node);
    return &node;
}

}  // namespace

// Makes a sleeping tree from a template or from a live tree. Fields are set last, since they may name any node of it.
class TreeBuilder {
public:
    std::unique_ptr<Node> Build(const Json& tree) {
        std::unique_ptr<Node> root = BuildNode(tree);
        // All nodes exist by now, so a field can name one that comes later in the file. _unread
        // points into `tree`, which must stay alive and unchanged until this is done.
        for (const auto& [component, description] : _unread) ReadFields(*component, *description, *root);
        // Finishers wait until every component has its fields, so one may rely on the fields of
        // another.
        for (const auto& [description, finish] : _finishers) {
            At(description->value("source", "?"), description->value("type", ""), finish);
        }
        return root;
    }

    std::unique_ptr<Node> Copy(Node& source) {
        std::unique_ptr<Node> root = CopyNode(source);
        for (const Ref<Component>& from : source.GetAllInTree<Component>()) {
            auto& to = static_cast<Component&>(*_copies.at(from.OrNull()));
            // Both schemas come from the same component type, so fields are paired by index.
            // Declare must therefore list them in the same order for both objects.
            const Schema original(*from), copy(to);
            for (size_t i = 0; i < copy.Fields().size(); ++i) {
                // _copies maps each source node and component to its copy, so that a reference
                // inside the tree can be looked up there.
                copy.Fields()[i].copy(original.Fields().at(i).value, copy.Fields()[i].value, _copies);
            }
            // Only the copy's finishers are kept. There is no JSON behind them, hence the null,
            // and the loop below runs them without a file position.
            for (const auto& finish : copy.Finishers()) _finishers.emplace_back(nullptr, finish);
        }
        for (const auto& [description, finish] : _finishers) finish();
        return root;
    }

    // Only ownership moves here: each child's _parent still points at `node`.
    static std::vector<std::unique_ptr<Node>> TakeChildren(Node& node) { return std::move(node._children); }

private:
    static void AddChild(Node& parent, std::unique_ptr<Node> child) {
        // Linked by hand instead of through SetParent, which would call the Stage while the tree
        // should still be asleep.
        child->_parent = &parent;
        parent._children.push_back(std::move(child));
    }

    static Component& AddComponent(Node& node, ComponentFactory factory) {
        Component& component = *node._components.emplace_back(factory());
        // Unlike Node::Attach, this does not refresh the component, so none of its steps run yet.
        component.node = &node;
        return component;
    }

    std::unique_ptr<Node> BuildNode(const Json& description) {
        auto node = std::make_unique<Node>(description.value("name", ""));
        At(description.value("source", "?"), node->name, [&] {
            const Data data(description, *node, *node);
            if (const auto tag = data.Find("tag")) Read(*tag, node->tag);
            if (const auto active = data.Find("active")) Read(*active, node->_activeSelf);
            ReadPose(data, *node);
        });
        for (const Json& component : Member(description, "components")) {
            const std::string type = component.value("type", "");
            At(component.value("source", "?"), type, [&] {
                if (!Types().byName.contains(type)) throw std::runtime_error("there is no such component");
                // Only the component is made here; its description is kept for ReadFields. The
                // pointer stays good as the node's list grows, since the component has its own
                // allocation.
                _unread.emplace_back(&AddComponent(*node, Types().byName.at(type)), &component);
            });
        }
        // Children are built outside At, so an error in one carries its own place and not those of
        // all its ancestors.
        for (const Json& child : Member(description, "children")) AddChild(*node, BuildNode(child));
        return node;
    }

    void ReadFields(Component& component, const Json& description, Node& root) {
        Schema schema(component);
        // Added here for every component, so that files can set "enabled" though no Declare has to
        // name it. It is written straight to the flag, without SetEnabled.
        schema.Field("enabled", component._enabled);
        for (const auto& finish : schema.Finishers()) _finishers.emplace_back(&description, finish);
        for (const auto& field : Member(description, "fields").items()) {
            // The field's own place is used if there is one, else the component's, else "?".
            const std::string source =
                Member(description, "sources").value(field.key(), description.value("source", "?"));
            At(source, description.value("type", "") + "." + field.key(), [&] {
                const Schema::FieldSlot* slot = schema.FindField(field.key());
                if (!slot) throw std::runtime_error("there is no such field");
                // Paths start from the component's own node, and the search falls back to the
                // whole template through `root`.
                slot->read(Data(field.value(), *component.node, root), slot->value);
            });
        }
    }

    std::unique_ptr<Node> CopyNode(const Node& source) {
        // drawnScale is not carried over, so the copy starts at 1 even if the source is drawn
        // shrunk at that moment.
        auto node = std::make_unique<Node>(source.name);
        _copies[&source] = node.get();
        node->tag = source.tag;
        node->_activeSelf = source._activeSelf;
        node->localPosition = source.localPosition;
        node->localRotation = source.localRotation;
        node->localScale = source.localScale;
        for (const auto& owned : source._components) {
            const Component& component = *owned;
            // typeid of a reference gives the actual class, so a derived component is found under
            // its own type and not its base's.
            const auto factory = Types().byType.find(typeid(component));
            if (factory == Types().byType.end()) {
                throw std::logic_error(TypeName(typeid(component)) + " needs QUIMBOR_COMPONENT to be cloned");
            }
            Component& copy = AddComponent(*node, factory->second);
            // Copied by hand, because the schemas in Copy do not get the "enabled" field that
            // ReadFields adds.
            copy._enabled = component._enabled;
            _copies[&component] = &copy;
        }
        for (const auto& child : source._children) AddChild(*node, CopyNode(*child));
        return node;
    }

    std::vector<std::pair<Component*, const Json*>> _unread;
    std::vector<std::pair<const Json*, std::function<void()>>> _finishers;
    Copies _copies;
};

void RegisterComponentType(std::string name, const std::type_info& type, ComponentFactory factory) {
    // A second component of the same name is refused. Thrown from a static initializer, this ends
    // the program at startup.
    if (!Types().byName.emplace(name, factory).second) throw std::logic_error("two components are named " + name);
    Types().byType.emplace(type, factory);
}

Prefab::Prefab(const AssetFile& file) : _tree(std::make_unique<Json>(Json::parse(ReadFile(file.path)))) {}

Prefab::Prefab(const Json& tree) : _tree(std::make_unique<Json>(tree)) {}

Prefab::~Prefab() = default;

Ref<Node> Prefab::Instantiate(Ref<Node> parent) const {
    // A fresh builder for each call, since it gathers pointers and finishers for one tree only.
    return Wake(TreeBuilder().Build(*_tree), parent);
}

void Prefab::InstantiateAsScene() const {
    Stage& stage = TheService<Stage>();
    // The template's root only holds the others. It is never adopted or woken, and goes away at
    // the end of this function.
    const std::unique_ptr<Node> holder = TreeBuilder().Build(*_tree);
    std::vector<Node*> roots;
    for (auto& root : TreeBuilder::TakeChildren(*holder)) roots.push_back(&stage.Adopt(std::move(root), nullptr));
    // All roots are adopted before any is woken, so the first create step already finds the others
    // in place.
    stage.RefreshActive(roots);
}

void Prefab::Verify() const {
    // Building alone reports the mistakes; the returned tree is destroyed at once.
    TreeBuilder().Build(*_tree);
}

Ref<Node> Clone(Ref<Node> source, Ref<Node> parent) {
    std::unique_ptr<Node> copy = TreeBuilder().Copy(*source);
    if (!parent) {
        // Without a parent the copy takes the source's world pose: a local scale of 2 under a
        // parent of scale 3 becomes 6. With a parent it keeps the local pose and so is placed
        // relative to that parent.
        copy->localPosition = source->Position();
        copy->localRotation = source->Rotation();
        copy->localScale = source->WorldScale();
    }
    return Wake(std::move(copy), parent);
}

}  // namespace quimbor
