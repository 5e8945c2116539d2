/*
 * Keeps a ring of child nodes turning under a finger. While enabled, Update first reads the
 * finger, which sets _speed, then moves _center on towards the front, and last turns or settles
 * the ring. _degrees holds the ring's whole position: each element's place and scale follow from
 * it, so code that changes it must call Arrange afterwards. A press clears _autoScroll and letting
 * go sets it, which is what lets a slow ring settle on _center.
 */
#include "widgets/scroll_list.h"

#include "core/utils.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"

namespace quimbor {

QUIMBOR_COMPONENT(IScrollList);

namespace {

using enum IScrollList::ArrangeType;

// At this speed or less, in degrees a frame, the ring has stopped.
constexpr float kRestSpeed = 1;

struct RingShape {
    Vec3 axis;
    // The radius, as a share of the rectangle's width and height.
    Vec2 radiusShare;
    float frontDegrees;
    // How a movement of the finger turns the ring, so that its front goes with the finger.
    Vec2 turn;
};

// The turn vector also picks the axis that counts: for Right, a speed of (7, -10) gives a step of
// 10, and the 7 is ignored.
RingShape ShapeOf(IScrollList::ArrangeType type) {
    if (type == Up) return {Utils::kUp, {0.4f, 0}, 270, {1, 0}};
    if (type == Right) return {Utils::kRight, {0, 0.5f}, 180, {0, -1}};
    return {Utils::kForward, {0.5f, 0}, 180, {-1, 0}};
}

}  // namespace

void Read(const Data& data, IScrollList::ArrangeType& type) {
    type = data.Choose<IScrollList::ArrangeType>({{"Up", Up}, {"Right", Right}, {"Forward", Forward}});
}

void IScrollList::Declare(Schema& schema) {
    schema.Field("enable", enable);
    schema.Field("freewheel", freewheel);
    schema.Field("arrangeType", _arrangeType);
    schema.Field("size", _size);
    schema.Field("scaleAwayFromCamera", _scaleAwayFromCamera);
    schema.Field("speedLimit", _speedLimit);
    schema.Field("drag", _drag);
    schema.Field("tapRange", _tapRange);
}

void IScrollList::OnCreate() {
    _gObjects = node->Children();
    if (_gObjects.empty()) throw std::runtime_error("a ring needs elements");
    // Taken before Arrange overwrites localScale. Later scales are reckoned from these, so the
    // shrinking does not build up from frame to frame.
    for (const Ref<Node>& element : _gObjects) _initScales.emplace_back(element->localScale);
    Arrange();
}

void IScrollList::AddSpeed(Vec2 speed) {
    _speed = glm::clamp(speed, -_speedLimit, _speedLimit);
    if (std::abs(_speed.x) >= kRestSpeed || std::abs(_speed.y) >= kRestSpeed) _autoScroll = true;
}

void IScrollList::SnapToElement(int index) {
    _center = std::clamp(index, 0, elementCount() - 1);
    // Settled first, so that the callback finds the ring at rest with the new element in front.
    Settle();
    SnapCallBack();
}

void IScrollList::SnapCallBack() {
    if (OnSnapCallback) OnSnapCallback(centerElement());
}

void IScrollList::Update() {
    if (_gObjects.empty()) return;
    if (enable) FollowPointer();
    if (!enable && _mouseDown) LetGo();
    // _speed is kept, so a ring frozen in mid-spin coasts on when it is enabled again.
    if (!enable && !freewheel) return;
    TrackCenter();
    Turn();
}

void IScrollList::FollowPointer() {
    // Press sets _oldPos to the finger, so a finger still held gets a speed of zero below, and a
    // coasting ring stops.
    if (Input::Down() && UnderPointer()) Press();
    // Done before the speed is taken, so that the frame of the release leaves _speed as the last
    // held frame set it.
    if (_mouseDown && !Input::Held()) Release();
    if (_mouseDown) {
        _speed = glm::clamp(Input::Position() - _oldPos, -_speedLimit, _speedLimit);
        movement = Input::Position() != _oldPos;
        _oldPos = Input::Position();
    }
}

bool IScrollList::UnderPointer() const {
    return Rect::Around(node->Position(), _size * Vec2(node->WorldScale())).Contains(Input::WorldPosition());
}

void IScrollList::Press() {
    _mouseDown = true;
    _autoScroll = false;
    _mousePos = _oldPos = Input::Position();
    if (OnDragStartCallback) OnDragStartCallback(Physics::Pick(Input::Position()));
}

void IScrollList::Release() {
    LetGo();
    const bool tapped = Input::Up() && Utils::InRange(Input::Position(), _mousePos, _tapRange);
    if (tapped && OnTapCallback) OnTapCallback(Physics::Pick(Input::Position()));
}

// The finger's last speed stays, and becomes the ring's inertia.
void IScrollList::LetGo() {
    _mouseDown = false;
    _autoScroll = true;
}

// One element a frame, so that each one that passes the front is reported.
void IScrollList::TrackCenter() {
    for (const int neighbour : {Neighbour(-1), Neighbour(1)}) {
        // A tie keeps the present centre. With 6 elements and _degrees at -40, element 0 is 40
        // from the front and element 1 is 20, so 1 takes over.
        if (DegreesFromFront(neighbour) < DegreesFromFront(_center)) {
            _center = neighbour;
            SnapCallBack();
            return;
        }
    }
}

void IScrollList::Turn() {
    const float step = glm::dot(_speed, ShapeOf(_arrangeType).turn);
    // During a press a slow step neither turns nor settles the ring, because _autoScroll is off.
    // Let go at 100 with a drag of 0.98, the ring turns for about 228 frames.
    if (std::abs(step) > kRestSpeed) {
        motion = true;
        _speed *= _drag;
        _degrees = std::remainder(_degrees + step * _drag, 360.0f);
        Arrange();
    } else if (_autoScroll) {
        Settle();
    }
}

void IScrollList::Settle() {
    _autoScroll = false;
    motion = false;
    _speed = {};
    // Element i stands at _degrees + 360 * i / count, so this brings the centre to 0: for element
    // 2 of 6 it is -120.
    _degrees = -360.0f * _center / elementCount();
    Arrange();
}

void IScrollList::Arrange() {
    const RingShape shape = ShapeOf(_arrangeType);
    const float radius = glm::dot(_size, shape.radiusShare);
    Utils::ArrangeAround({}, shape.axis, radius, glm::radians(shape.frontDegrees + _degrees), _gObjects);

    if (!_scaleAwayFromCamera) return;
    for (int i = 0; i < elementCount(); ++i) {
        // An element 60 degrees from the front gets two thirds of its first scale, and one right
        // at the back gets 0.
        const float nearness = 1 - DegreesFromFront(i) / 180;
        _gObjects.at(i)->localScale = {_initScales.at(i) * nearness, 1};
    }
}

// From 0 at the front to 180 at the back.
float IScrollList::DegreesFromFront(int index) const {
    // The remainder lies between -180 and 180, so the shorter way round counts: 240 becomes -120,
    // which is 120 from the front.
    return std::abs(std::remainder(_degrees + 360.0f * index / elementCount(), 360.0f));
}

}  // namespace quimbor
