#pragma once

#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// A strip of items that the child slides left and right; let go, it glides until an item is in the middle of the
// screen. It sits on a child of the activity, with which it talks by messages, and hands the items pulled out of it to
// the activity's drag widget. A slide starts on its child "InteractionRectangle". The kinds are in swipes.h.
class SwipeCarousel : public Component {
public:
    // The next press starts no slide. Every release unlocks.
    bool locked = false;

    // False while the strip glides into place at its start, and from a pull-out until ActivarSwipe(true).
    bool ready() const { return _ready; }
    void ActivarSwipe(bool habilitar) { _ready = habilitar; }
    // Ends a slide that was cut off, so that the strip does not jump to the finger when it is switched on again.
    void TargetNull() { _down = false; }
    // Glides to that item, or to the nearest one that is not at an end.
    void PosChild(int index);
    // Glides to the middle of those of its items, even while it takes no input, so that what is pointed out is on
    // screen. Items of others are left out.
    void BringIntoView(const std::vector<Ref<Node>>& items);

    void Declare(Schema& schema) override;

protected:
    struct Layout {
        // The child whose children are the items.
        std::string strip;
        float padding;
        float itemY;
        // What is centred in place of the first item, and how many places before the last one in place of that.
        int insteadOfFirst;
        int beforeLast;
    };

    explicit SwipeCarousel(Layout layout) : _layout(std::move(layout)) {}
    void OnEnable() override;

    // The three moments of a press, at which a kind may pull an item out. `stroke` is the way the finger has come.
    virtual void OnPress(Ref<Node> /*item*/) {}
    virtual void OnStroke(Ref<Node> /*item*/, Vec2 /*stroke*/) {}
    virtual void OnRelease(Ref<Node> /*item*/) {}

    // The child has an item in hand: the instruction stops, and the strip lets go of the finger.
    void BeginPullOut();
    void StopGliding() { _scrolling = false; }
    Ref<IDragDrop2dTK> DragWidget() const { return node->Parent()->Get<IDragDrop2dTK>(); }

    // What was under the finger at the press.
    Ref<Node> _target;

private:
    void FixedUpdate() override;
    void Update() override;
    Routine<> SetUp();
    void BeginSlide();
    void EndSlide();
    void Slide();
    void Snap();
    void GlideTo(int index);
    void Glide();
    Ref<Node> Strip() const { return node->Child(_layout.strip); }

    Layout _layout;
    // A press shorter than this, in seconds, that moves no further than that is a tap, and leaves the strip alone.
    float _downTimeLimit = 0.8f;
    float _maxDistance = 10;
    float _smooth = 0.25f;

    RoutineHandle _setUp;
    bool _ready = false;
    bool _down = false;
    bool _tap = false;
    bool _scrolling = false;
    // Gliding by BringIntoView, which no input stops.
    bool _bringing = false;
    float _downTick = 0;
    Vec2 _startPos{0};
    float _initX = 0;
    float _oldX = 0;
    float _destX = 0;
};

}  // namespace quimbor
