#pragma once

#include "activity_frame/activity_registry.h"
#include "activity_frame/slot.h"
#include "core/globals.h"
#include "drive/driver.h"
#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "shell/road_scroller.h"
#include "shell/world_selection.h"
#include "support/worlds.h"

namespace quimbor {

// A child finding her way through the map and the road screens, by finger alone. Each step first waits for its screen,
// and throws if that never comes or does not respond.
class MenuNavigation {
public:
    explicit MenuNavigation(Driver& driver) : _driver(driver) {}

    void AwaitMap() {
        Await("the map", [] {
            const Ref<IWorldSelection> map = Scene::FindFirst<IWorldSelection>();
            return map && map->Ready();
        });
    }

    // Also sits through a world's introduction or a key's video.
    void AwaitRoads() {
        Await("a road screen", [] {
            const Ref<Node> key = Scene::Find("Road03KeyButton");
            return key && key->localPosition.y == kKeyRestY && Scene::FindFirst<SwipeWorld>()->AtRest();
        });
    }

    // Opens the introduction of a world such as "02".
    void TapWorld(const std::string& world) {
        AwaitMap();
        ScrollToAndTap("Worlds/World" + world);
    }

    // Turns the wheel a seat at a time.
    void ChooseRoad(const std::string& road) {
        AwaitRoads();
        for (int turns = 0; Globals::currentRoad != road; ++turns) {
            if (turns == 2) throw std::runtime_error("the wheel does not reach road " + road);
            TurnWheel(Globals::currentRoad < road ? 1 : -1);
        }
    }

    // 1 brings up the seat from below, -1 the one from above.
    void TurnWheel(int direction) {
        const Vec2 grip = OnScreen(Scene::Get("DropCanvas"));
        _driver.Drag(grip, grip + Vec2(0, 160 * direction));
        _driver.Wait(0.3);
        AwaitRoads();
    }

    // On its world's road screen, opens an activity such as "W02R01A01", or a key such as "W02R01AKey".
    void TapSlot(const std::string& name) {
        const Slot slot = Slot::Parse(name).value();
        if (slot.activity == "Key") return TapKey(slot.road);
        ChooseRoad(slot.road);
        ScrollToAndTap("BttnR" + slot.road + "A" + slot.activity);
    }

    void TapKey(const std::string& road) {
        AwaitRoads();
        Tap("Road" + road + "KeyButton");
    }

    void BackToMap() {
        AwaitRoads();
        Tap("Canvas/Back");
        AwaitMap();
    }

    void LogOff() {
        AwaitMap();
        Tap("LogOff");
    }

    void Tap(const std::string& path) {
        _driver.Tap(OnScreen(Scene::Get(path)));
        _driver.Step();
    }

    // Drags slowly, so that nothing glides on, until the node is near the middle of the screen.
    void ScrollTo(const std::string& path) {
        const Vec2 middle = Screen::Size() / 2.0f + Vec2(150, 0);
        for (int drags = 0; drags < 12; ++drags) {
            const float away = OnScreen(Scene::Get(path)).x - middle.x;
            if (std::abs(away) < 300) return;
            _driver.Drag(middle, middle - Vec2(std::clamp(away, -400.0f, 400.0f), 0), 1);
            _driver.Wait(1.5);
        }
        throw std::runtime_error(path + " cannot be scrolled to");
    }

    static Vec2 OnScreen(Ref<Node> node) { return Camera::Main()->WorldToScreen(node->Position()); }

    // The button back to the road that a score screen or a tale's last page shows, once it is in reach; else none.
    static Ref<Node> HomeButton() {
        for (const Ref<Button>& button : Scene::FindAll<Button>()) {
            const bool inReach = Button::At(OnScreen(button->node)) == button &&
                                 Camera::Main()->View().Contains(button->node->Position());
            if (inReach && (button->message == "Home" || button->message == "ToWorldMap")) return button->node;
        }
        return {};
    }

    // Every world's id, in the order of the map.
    static std::vector<std::string> Worlds() {
        std::vector<std::string> worlds;
        for (const WorldDescription& world : kWorldDescriptions) worlds.emplace_back(world.id);
        return worlds;
    }

    // The activities that a road's button opens, in their order: not its key, nor what no button leads to.
    static std::vector<Slot> ActivitiesOf(const std::string& world, const std::string& road) {
        std::vector<Slot> slots = ActivityRegistry::Slots();
        std::erase_if(slots, [&](const Slot& slot) {
            return slot.world != world || slot.road != road || slot.activity == "Key" || slot.IsRecap() ||
                   slot.OffRoad();
        });
        return slots;
    }

private:
    static constexpr float kKeyRestY = -320;

    void ScrollToAndTap(const std::string& path) {
        ScrollTo(path);
        Tap(path);
        if (Scene::Key() != Scenes::Activity) throw std::runtime_error("a tap on " + path + " opens nothing");
    }

    void Await(const std::string& what, const std::function<bool()>& isThere) {
        if (!_driver.WaitUntil(isThere, 120)) throw std::runtime_error(what + " never comes");
    }

    Driver& _driver;
};

}  // namespace quimbor
