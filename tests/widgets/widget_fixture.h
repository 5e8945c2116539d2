#pragma once

#include <nlohmann/json.hpp>

#include "content/prefab/prefab.h"
#include "engine/engine_fixture.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"

namespace quimbor {

// A camera, a small scene written inline, and a finger that is given places of the world.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() { Build("{tag: MainCamera, Camera: {}}"); }

    // The YAML of one node, indented by any depth above 2.
    static Ref<Node> Build(const std::string& yaml) {
        const auto prefabs = content::ExpandPrefabs("prefabs:\n  Root: " + yaml);
        return Prefab(nlohmann::ordered_json::parse(prefabs.at(0).second)).Instantiate();
    }

    static Vec2 OnScreen(Vec2 place) { return Camera::Main()->WorldToScreen({place, 0}); }
    static Vec2 PlaceOf(std::string_view path) { return Scene::Get(path)->Position(); }

    void Press(Vec2 place) {
        _finger = place;
        InputQueue::Press(OnScreen(place));
        Step();
    }

    void MoveTo(Vec2 place, int steps = 1) {
        const Vec2 from = std::exchange(_finger, place);
        for (int i = 1; i <= steps; ++i) {
            InputQueue::Move(OnScreen(Lerp(from, place, static_cast<float>(i) / steps)));
            Step();
        }
    }

    void Release() {
        InputQueue::Release();
        Step();
    }

    void Tap(Vec2 place) {
        Press(place);
        Release();
    }

    // The finger rests for a moment before it lifts.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo(to, 10);
        Step();
        Release();
    }

private:
    Vec2 _finger{0};
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05f;
}

}  // namespace quimbor
