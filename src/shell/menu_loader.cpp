#include "core/globals.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "support/worlds.h"

namespace quimbor {
namespace {

using Menus = Globals::Menus;

Color CurrentMenuColour() {
    if (Globals::currentMenu == Menus::WorldSelection) return Color::Hex(0x8FBCB3);
    if (Globals::currentMenu != Menus::ActivitySelection) return Color::Hex(0x9BD2C7);
    const WorldDescription* world = FindWorld(Globals::currentWorld);
    return Color::Hex(world ? world->colour : 0x314D79);
}

}  // namespace

// Fills the menu scene with the menu that was asked for: the players' menu, the map or the current world's roads.
class IMenuLoader : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Message("GoToLogin", &IMenuLoader::GoToLogin);
        schema.Message("GoToWorldSelection", &IMenuLoader::GoToWorldSelection);
    }

private:
    void Start() override {
        const Color colour = CurrentMenuColour();
        Camera::Main()->background = colour;
        // The ripples' ground and their marks take the menu's colour.
        const Ref<Node> ripples = Scene::Get("Background");
        Color& ground = ripples->Get<Sprite>()->color;
        ground = ground * colour;
        for (const Ref<Node>& marks : ripples->Children()) marks->Get<Sprite>()->color = colour;
        switch (Globals::currentMenu) {
            case Menus::Login: return Show("Prefabs/Menus/", "LoginMenu");
            case Menus::WorldSelection: return Show("Prefabs/Menus/", "WorldSelection");
            case Menus::ActivitySelection:
                return Show("Prefabs/MenuSelectActivities/", "World" + Globals::currentWorld);
            case Menus::QuimborIntro: return;
        }
    }

    static void Show(const std::string& folder, const std::string& name) { Instantiate(folder + name)->name = name; }
    void GoToLogin() { Globals::LoadMenu(Menus::Login); }
    void GoToWorldSelection() { Globals::LoadMenu(Menus::WorldSelection); }
};
QUIMBOR_COMPONENT(IMenuLoader);

// Lets the repeating pictures of its node's children drift together: as the scene says on the map, and in any direction
// behind the roads.
class IScrollTexture : public Component {
public:
    void Declare(Schema& schema) override {
        schema.Field("random", random);
        schema.Field("scrollSpeedX", _speed.x);
        schema.Field("scrollSpeedY", _speed.y);
    }

private:
    void OnCreate() override {
        DefineBackgroundScroll();
        if (random) _speed = {Random::Range(-0.25f, 0.25f), Random::Range(-0.25f, 0.25f)};
    }

    void DefineBackgroundScroll() {
        if (Globals::currentMenu == Menus::WorldSelection) random = false;
        if (Globals::currentMenu == Menus::ActivitySelection) random = true;
    }

    void Update() override {
        for (const Ref<Node>& marks : node->Children())
            marks->Get<Sprite>()->offset = _speed * static_cast<float>(Time::Now());
    }

    bool random = true;
    // In pictures a second.
    Vec2 _speed{0};
};
QUIMBOR_COMPONENT(IScrollTexture);

// Puts the current world's landscape in the scene.
class IWorldLoader : public Component {
    void OnEnable() override { Instantiate(fmt::format("Prefabs/World{0}/World{0}Bk", Globals::currentWorld)); }
};
QUIMBOR_COMPONENT(IWorldLoader);

}  // namespace quimbor
