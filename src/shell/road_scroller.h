#pragma once

#include "shell/road_wheel.h"

namespace quimbor {

// Scrolls the roads under the finger, for presses inside its node's rectangle. They glide on after a swipe and spring
// back from beyond either end. A short tap opens the activity or the key under it. While the road goes on past the
// right edge, an arrow there says so, and a tap on it brings the next stops in. Quimbor, who stands on the road by the
// wheel, keeps that place on screen while the road goes by behind him.
class SwipeWorld : public Component {
public:
    void Declare(Schema& schema) override;

    // Glides to where the child left that road.
    void CenterToLastRoadActivity(const std::string& inputRoad);
    void ActivarSwipe(bool habilitar) { _ready = habilitar; }
    // The node of the 2D collider under the pointer, or none.
    static Ref<Node> ReturnClickedObject();
    // Whether it takes input and the roads stand still.
    bool AtRest() const { return _ready && !_down && _roads->localPosition.x == _destX; }

private:
    void Start() override;
    void Update() override;
    Routine<> SetReady();

    void PreprareRoadChilds();
    // Those of the current road's buttons.
    void DisableButtonColliders() { _wheel->DisableButtonColliders(); }
    void EnableButtonColliders() { _wheel->EnableButtonColliders(); }
    void CaptureMousePosition();
    void CalculateDeltaPosition();
    void OnRelease();
    void OpenWhatIsTapped();
    void ScrollMenu();
    void BoundReturn();
    void ShowWhereTheRoadGoesOn();

    Ref<Node> _roads, _finalPrice, _onward, _guide;
    Ref<ActivitiesLoader> _wheel;
    // Each road's children, in order.
    std::map<std::string, std::vector<Ref<Node>>> _roadChilds;

    bool _ready = false;
    bool _down = false;
    // This press has moved the roads, and so is no tap.
    bool _scrolling = false;
    float _downTick = 0;
    // The pointer at the press and in the last frame, and its speed.
    float _initX = 0, _oldX = 0, _speed = 0;
    // Where the roads are going, and the furthest right that they rest.
    float _destX = 0, _boundLimit = 0;
    // Where Quimbor stands on the resting road.
    float _guideX = 0;
};

}  // namespace quimbor
