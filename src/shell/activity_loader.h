#pragma once

#include "activity_frame/slot.h"
#include "engine/scene/component.h"

namespace quimbor {

// Fills the activity scene: the menu bar, and then the current slot's activity, behind the loading screen.
class IActivityLoader : public Component {
public:
    // Test mode: a scene that sets `test` always opens the slot of its fields testWorld ("world07"), testRoad
    // ("Road02") and testActivity ("Activity04", "ActivityKey", "Activity02M" or "ActivityOutro").
    void Declare(Schema& schema) override;

    // What test mode can choose on a road: its numbered activities, its key and the world's recap.
    enum class Activity {
        Activity00,
        Activity01,
        Activity02,
        Activity03,
        Activity04,
        Activity05,
        Activity06,
        Activity07,
        Activity08,
        Activity09,
        Activity10,
        Activity11,
        ActivityKey,
        ActivityOutro,
    };

private:
    void Start() override;
    Routine<> LoadActivity();
    void TestActivity();

    bool _test = false;
    std::string _testWorld = "world01", _testRoad = "Road00", _testActivity = "Activity00";
};

}  // namespace quimbor
