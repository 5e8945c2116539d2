/*
 * Checks the life of scene objects: building from templates, lookup, cloning, reparenting,
 * destruction and error messages, plus how assets are found by key. LifeProbe writes its callbacks
 * into the shared list `steps`, which the fixture empties before each scene test, so the order of
 * events can be compared as text. Build turns JSON into live nodes, and BuildFamily supplies the
 * nested tree that several tests share. The asset test stands apart and runs its own Engine on a
 * temporary folder.
 */
#include <nlohmann/json.hpp>

#include "engine/engine_fixture.h"
#include "engine/scene/prefab.h"

namespace quimbor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<std::string> steps;

class LifeProbe : public Component {
public:
    int number = 0;
    std::vector<Ref<Node>> others;

    void Declare(Schema& schema) override {
        schema.Field("number", number);
        schema.Field("others", others);
    }

private:
    // Reads the node's name at the moment of the callback, so the node must still be usable during
    // OnDestroy.
    void Note(const std::string& step) { steps.push_back(node->name + " " + step); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
QUIMBOR_COMPONENT(LifeProbe);

Ref<Node> Build(const char* tree) {
    return Prefab(nlohmann::ordered_json::parse(tree)).Instantiate();
}

class SceneTest : public EngineTest {
protected:
    SceneTest() { steps.clear(); }

    Ref<Node> BuildFamily() {
        // Field values are given as strings and converted on loading: "7" becomes the int 7, and
        // "B/C" is a path from A that becomes a reference to C. C starts inactive, so its probe
        // notes nothing at first.
        return Build(
            R"({"name": "A", "components": [{"type": "LifeProbe", "fields": {"number": "7", "others": ["B/C"]}}],
            "children": [{"name": "B", "components": [{"type": "LifeProbe"}], "children": [
                {"name": "C", "tag": "Hidden", "active": "false", "components": [{"type": "LifeProbe"}]}]}]})");
    }
};

TEST_F(SceneTest, AnObjectLivesFromCreateToTheEndOfTheStepThatDestroysIt) {
    const Ref<Node> root = BuildFamily();
    // The exchange also empties the list, so the later check sees just what the step adds. A
    // parent is created and enabled before its child is created.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre("A create", "A enable", "B create", "B enable"));
    const Ref<LifeProbe> inner = root->Child("B")->Get<LifeProbe>();
    Destroy(root);
    // B already goes with its parent; asking again must not disable or destroy it twice.
    Destroy(root->Child("B"));
    // Destruction waits for the end of the step, so start and update still run before the disable
    // and destroy notes.
    EXPECT_TRUE(inner);
    Step();
    EXPECT_THAT(steps, ElementsAre("A start", "B start", "A update", "B update", "A disable", "B disable", "A destroy",
                                   "B destroy"));
    EXPECT_FALSE(inner);
    EXPECT_THROW(root->Path(), std::logic_error);
    // Destroying through a dead reference does nothing, whereas using it, as above, throws.
    Destroy(root);
}

TEST_F(SceneTest, OnlyFindingAChildSeesInactiveObjects) {
    const Ref<Node> hidden = BuildFamily()->Child("B/C");
    EXPECT_FALSE(Scene::Find("B/C"));
    EXPECT_FALSE(Scene::FindWithTag("Hidden"));
    hidden->SetActive(true);
    EXPECT_EQ(Scene::Find("B/C"), hidden);
    EXPECT_EQ(Scene::FindWithTag("Hidden"), hidden);
    // A leading slash ties the path to a root, and B is not a root but a child of A.
    EXPECT_FALSE(Scene::Find("/B/C"));
}

TEST_F(SceneTest, ACloneHasTheLiveDataAndPointsAtItsOwnParts) {
    const Ref<Node> source = BuildFamily();
    const Ref<Node> outsider = Scene::Create("Outsider");
    // Changing the source after it was built tells a copy of live data, 7 + 1 = 8, from a fresh
    // copy of the template, which would have 7.
    source->Get<LifeProbe>()->number += 1;
    source->Get<LifeProbe>()->others.push_back(outsider);
    const Ref<Node> copy = Clone(source);
    EXPECT_EQ(copy->Get<LifeProbe>()->number, 8);
    // The reference to C moves to the copy's own C, while the outsider, not part of the tree,
    // stays shared.
    EXPECT_THAT(copy->Get<LifeProbe>()->others, ElementsAre(copy->Child("B/C"), outsider));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAScaleOfZero) {
    const Ref<Node> parent = Scene::Create("Parent"), child = Scene::Create("Child");
    parent->localPosition = {100, 0, 5};
    parent->localRotation = FromEuler({0, 0, 90});
    parent->localScale = Vec3(2);
    child->localPosition = {100, 20, 5};
    child->SetParent(parent);
    // The child lies (0, 20, 0) from its parent. Undoing the 90 degree turn gives (20, 0, 0), and
    // halving for the scale of 2 gives (10, 0, 0). Its local turn of -90 degrees reads as 270.
    EXPECT_LT(glm::distance(child->localPosition, Vec3(10, 0, 0)), 1e-3f);
    EXPECT_NEAR(ToEuler(child->localRotation).z, 270, 1e-2f);
    EXPECT_EQ(child->WorldScale(), Vec3(1));

    parent->localScale = Vec3(0);
    // No local position can give this world position under a scale of zero, so the old one is
    // kept, and the child is back at (100, 20, 5) once the scale returns.
    child->SetPosition({1, 2, 3});
    parent->localScale = Vec3(2);
    EXPECT_LT(glm::distance(child->Position(), Vec3(100, 20, 5)), 1e-3f);
    // A node can't be placed under its own child, as that would close a loop.
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(SceneTest, AMistakeInATemplateNamesItsFileAndLine) {
    // A field's entry in "sources" gives its line; a field without one is reported at the
    // component's "source".
    const std::pair<const char*, const char*> kMistakes[] = {
        {R"({"type": "Lamp", "source": "a.yaml:3"})", "a.yaml:3: Lamp: there is no such component"},
        {R"({"type": "LifeProbe", "fields": {"size": "1"}, "sources": {"size": "a.yaml:4"}})",
         "a.yaml:4: LifeProbe.size: there is no such field"},
        {R"({"type": "LifeProbe", "source": "a.yaml:5", "fields": {"number": "1x"}})",
         "a.yaml:5: LifeProbe.number: expected a whole number"},
        {R"({"type": "LifeProbe", "source": "a.yaml:6", "fields": {"others": "Nobody"}})",
         "a.yaml:6: LifeProbe.others: expected the path of a node"},
    };
    for (const auto& [component, message] : kMistakes) {
        // fmt turns doubled braces into single ones, and the lone pair takes the component.
        const std::string tree = fmt::format(R"({{"name": "A", "components": [{}]}})", component);
        EXPECT_THAT([&] { Build(tree.c_str()); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    // A build that fails midway must not leave A behind in the scene.
    EXPECT_TRUE(Scene::Roots().empty());
}

TEST(AssetsTest, KeysAreCaseBlindKeepAccentsAndStayInsideTheCatalogue) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "catalogue/sounds/ñandú.txt", "sí");
    WriteFile(folder.Path() / "catalogue/prefabs/broken.prefab", "{");
    WriteFile(folder.Path() / "secret.txt", "no");
    // Declared after the folder, so the engine is destroyed before the files it reads are removed.
    const Engine engine({.catalogue = folder.Path() / "catalogue"});

    // The full path, the folder with the name, and the bare name lead to the same file, and case
    // is ignored for accented letters too.
    for (const char* key : {"Assets/NoRecursos/Sounds/ÑANDÚ.txt", "Sounds/Ñandú", "ñandú"}) {
        EXPECT_EQ(Assets::Load<TextAsset>(key)->text, "sí") << key;
    }
    // Without its accent the "u" is a different letter, so nothing matches.
    EXPECT_THAT([] { Assets::Load<TextAsset>("Sounds/Ñandu"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Sounds/Ñandu")));
    EXPECT_THAT([] { Assets::Load<Prefab>("Broken"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Broken")));
    // The path climbs to secret.txt, which exists, so the error comes from leaving the catalogue
    // and not from a missing file.
    EXPECT_THROW(Assets::Load<TextAsset>("Sounds/../../secret"), std::invalid_argument);
}

}  // namespace
}  // namespace quimbor
