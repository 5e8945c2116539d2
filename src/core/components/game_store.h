#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// Keeps its node's name and a total of points in "playerInfo.dat" from run to run. The first one outlives scene
// changes and saves when it is destroyed; any other removes itself.
class GameStore : public Component {
public:
    int totalPoints = 0;

    static Ref<GameStore> SharedInstance() { return _sharedInstance; }
    void Declare(Schema& schema) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Load();

    static inline Ref<GameStore> _sharedInstance;
};

}  // namespace quimbor
