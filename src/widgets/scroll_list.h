#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// A wheel of choices. Its children stand on a ring in depth that the child turns with a finger; the ring coasts, slows
// down and settles with one element in front, the centre element.
class IScrollList : public Component {
public:
    // The ring's axis: a merry-go-round turned sideways, a drum turned up and down, or a wheel facing the child.
    enum class ArrangeType { Up, Right, Forward };
    using OnDragStartDelegate = std::function<void(Ref<Node> drag)>;
    using OnSnapDelegate = std::function<void(Ref<Node> center)>;
    using OnTapDelegate = std::function<void(Ref<Node> tapped)>;

    // While this is false the ring stands frozen, even in mid-spin, and lets go of the finger.
    bool enable = true;
    // With this set, a ring that is not enabled only ignores the finger: it still coasts and settles.
    bool freewheel = false;
    // The finger moved in the last frame of its press.
    bool movement = false;
    // The ring has turned and not yet settled.
    bool motion = false;

    // Both are given the collider's node under the finger, which may be none.
    OnDragStartDelegate OnDragStartCallback;
    OnTapDelegate OnTapCallback;
    // At every change of the centre element, also while the ring turns. Settling tells nobody.
    OnSnapDelegate OnSnapCallback;

    Ref<Node> centerElement() const { return _gObjects.at(_center); }
    int centerIndex() const { return _center; }
    const std::vector<Ref<Node>>& elements() const { return _gObjects; }
    int elementCount() const { return static_cast<int>(_gObjects.size()); }
    // In degrees a frame.
    Vec2 speed() const { return _speed; }

    // Spins the ring at that speed, whatever it had. A drum uses y, the others x.
    void AddSpeed(Vec2 speed);
    // These three settle the ring at once, enabled or not, and tell OnSnapCallback. An index past an end is that end.
    void SnapToElement(int index);
    void NextElement() { SnapToElement(Neighbour(1)); }
    void PreviousElement() { SnapToElement(Neighbour(-1)); }
    void SnapCallBack();

    void Declare(Schema& schema) override;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void FollowPointer();
    bool UnderPointer() const;
    void Press();
    void Release();
    void LetGo();
    void TrackCenter();
    void Turn();
    void Settle();
    void Arrange();
    int Neighbour(int step) const { return (_center + step + elementCount()) % elementCount(); }
    float DegreesFromFront(int index) const;

    ArrangeType _arrangeType = ArrangeType::Up;
    // The rectangle around the node in which a press counts. The ring fills it.
    Vec2 _size{300};
    bool _scaleAwayFromCamera = true;
    float _speedLimit = 100;
    float _drag = 0.98f;
    // A press that ends within so many pixels of its start is a tap, however long it lasted.
    float _tapRange = 15;

    std::vector<Ref<Node>> _gObjects;
    std::vector<Vec2> _initScales;
    int _center = 0;
    // How far element 0 is from the front.
    float _degrees = 0;
    Vec2 _speed{0};
    // The ring is to settle once it is slow enough.
    bool _autoScroll = false;
    bool _mouseDown = false;
    Vec2 _mousePos{0};
    Vec2 _oldPos{0};
};

// By its name: "Up", "Right" or "Forward".
void Read(const Data& data, IScrollList::ArrangeType& type);

}  // namespace quimbor
