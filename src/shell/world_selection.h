#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "support/worlds.h"

namespace quimbor {

// The map: the worlds in a row, each with its stars and the friends freed in it. The row follows the finger and settles
// on the nearest world; a tap on a world opens its introduction.
class IWorldSelection : public Component {
public:
    void Declare(Schema& schema) override;

    // Whether it takes input.
    bool Ready() const { return _ready; }

private:
    void Start() override { StartRoutine(SetReady()); }
    void Update() override;

    Routine<> SetReady();
    void CheckWorldObject(Ref<Node> checkObject);
    void Welcome();

    void CaptureMousePosition();
    void OnRelease();
    void CalculateDeltaPosition();
    void UpdateClosestToCenter();
    void ScrollMenu();
    void GoToActivitySelection();

    std::string _menuCanvas, _welcomeBar;
    std::vector<std::string> _welcomeStrings;
    std::vector<AudioClipRef> _welcomeAudioClips;
    float _welcomeDelay = 3;
    // The islands on the map, and how far apart they lie; the map's scene gives both.
    int activeWorlds = static_cast<int>(kWorldDescriptions.size());
    float _padding = 400;

    Ref<Node> _worlds, _worldRect;
    bool _ready = false;
    bool _down = false;
    float _downTick = 0;
    // The pointer at the press and in the last frame, and where the row is going.
    float _initX = 0, _oldX = 0, _destX = 0;
};

}  // namespace quimbor
