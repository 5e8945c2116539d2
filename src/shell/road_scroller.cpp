#include "shell/road_scroller.h"

#include "activity_frame/attention.h"
#include "core/globals.h"
#include "core/utils/pointer.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "shell/activity_selection.h"
#include "shell/roads.h"

namespace quimbor {
namespace {

constexpr float kLongestTap = 0.35f;
// A finger that moves this far in one frame, or in all, is scrolling.
constexpr float kMaxDistance = 10, kMaxTravel = 40;
// In units a frame: a slower finger leaves the roads where it lifts.
constexpr float kSwipeSpeed = 7;
// The share of the remaining way that a glide covers in a frame.
constexpr float kGlide = 5 * Time::kStep;
// The middle of what the wheel leaves free.
constexpr float kCentreX = 150;
// The road's end springs back from beyond the first to the second.
constexpr float kEndLimitX = -60, kEndRestX = 200;
// A tap on the arrow brings this much more of the road in: two stops.
constexpr float kOnwardStep = 400;

}  // namespace

QUIMBOR_COMPONENT(SwipeWorld);

void SwipeWorld::Declare(Schema& schema) {
    schema.Field("roads", _roads);
    schema.Field("endObject", _finalPrice);
    schema.Field("carousel", _wheel);
    schema.Field("onward", _onward);
    schema.Field("guide", _guide);
    schema.Message("ActivarSwipe", &SwipeWorld::ActivarSwipe);
}

Ref<Node> SwipeWorld::ReturnClickedObject() {
    return Physics2D::Pick(Input::Position());
}

void SwipeWorld::Start() {
    _destX = _boundLimit = _roads->localPosition.x;
    _guideX = _guide->localPosition.x;
    PreprareRoadChilds();
    CenterToLastRoadActivity(Globals::save->GetLastRoad(Globals::currentWorld));
    StartRoutine(SetReady());
}

Routine<> SwipeWorld::SetReady() {
    co_await Until([this] { return std::abs(_roads->localPosition.x - _destX) < 10; });
    _ready = true;
}

void SwipeWorld::PreprareRoadChilds() {
    for (const std::string& road : kRoads) {
        if (const Ref<Node> found = _roads->FindChild("Road" + road)) _roadChilds[road] = found->Children();
    }
}

// A road's children are its buttons in order, the place of its key, and the square where it ends.
void SwipeWorld::CenterToLastRoadActivity(const std::string& inputRoad) {
    if (!_roadChilds.contains(inputRoad)) return;
    const std::vector<Ref<Node>>& children = _roadChilds.at(inputRoad);
    const int count = static_cast<int>(children.size());
    const std::string last = Globals::save->GetLastActivity(Globals::currentWorld, inputRoad);
    const int index = last == "Key" ? count - 2 : std::atoi(last.c_str());
    if (index >= 0 && index < count) _destX = kCentreX - children.at(index)->localPosition.x;
}

void SwipeWorld::Update() {
    const bool pressed = Input::Down() && Utils::IsInsideRectTransform(node);
    if (pressed && _ready && _wheel->ShownRoad() && !_wheel->Dragging()) CaptureMousePosition();
    if (_down && Input::Up()) OnRelease();
    if (_down) CalculateDeltaPosition();
    ScrollMenu();
    ShowWhereTheRoadGoesOn();
}

// The road's end, where its key waits, is past the right edge.
void SwipeWorld::ShowWhereTheRoadGoesOn() {
    const bool goesOn = _wheel->ShownRoad() && _finalPrice->Position().x > Camera::Main()->View().max.x;
    _onward->SetActive(goesOn);
    _onward->localScale = {Vec2(Breathing()), 1};
}

void SwipeWorld::CaptureMousePosition() {
    _down = true;
    _scrolling = false;
    _downTick = _speed = 0;
    _initX = _oldX = Input::WorldPosition().x;
}

void SwipeWorld::CalculateDeltaPosition() {
    _downTick += Time::Delta();
    const float x = Input::WorldPosition().x;
    const float move = x - std::exchange(_oldX, x);
    // Averaged, as a finger often stands still for a frame before it lifts.
    _speed = Lerp(_speed, move, 0.3f);
    _destX = _roads->localPosition.x + move;
    if (std::abs(move) >= kMaxDistance || std::abs(x - _initX) >= kMaxTravel) {
        _scrolling = true;
        DisableButtonColliders();
    } else {
        EnableButtonColliders();
    }
}

void SwipeWorld::OnRelease() {
    _down = false;
    // Else a fast move would leave them off until the next press.
    EnableButtonColliders();
    // The glide sets off at the finger's speed.
    if (_scrolling && std::abs(_speed) >= kSwipeSpeed) _destX += _speed / kGlide;
    BoundReturn();
    if (!_scrolling && _downTick < kLongestTap) OpenWhatIsTapped();
}

void SwipeWorld::BoundReturn() {
    const float endOnRoad = _finalPrice->localPosition.x;
    if (_destX + endOnRoad < kEndLimitX) _destX = kEndRestX - endOnRoad;
    _destX = std::min(_destX, _boundLimit);
}

void SwipeWorld::ScrollMenu() {
    float& x = _roads->localPosition.x;
    x = Lerp(x, _destX, kGlide);
    if (_down || std::abs(x - _destX) <= 0.2f) x = _destX;
    // Else a road that the child left far along would take him behind the wheel.
    _guide->localPosition.x = _guideX + _boundLimit - x;
}

void SwipeWorld::OpenWhatIsTapped() {
    const Ref<Node> road = _wheel->ShownRoad();
    if (!road) return;
    const Vec2 finger = Input::WorldPosition();
    if (_onward->Active() && _onward->Get<Sprite>()->WorldBounds().Flat().Contains(finger)) {
        _destX -= kOnwardStep;
        return BoundReturn();
    }
    for (const Ref<Node>& child : road->Children()) {
        const Ref<BoxCollider> button = child->TryGet<BoxCollider>();
        if (button && button->Enabled() && Utils::Bounds2D(button).Contains(finger)) {
            return IActivitySelection::OnWorldSelected(child);
        }
    }
    const Ref<Sprite> key = _finalPrice->Child("KeyWorld")->Get<Sprite>();
    if (key->visible && key->WorldBounds().Flat().Contains(finger)) _wheel->ToKeyMovie(Globals::currentRoad);
}

}  // namespace quimbor
