/*
 * Slides, glides and snaps a strip of items, and reports presses to the derived kinds. FixedUpdate
 * follows the pressed item through OnPress, OnStroke and OnRelease, while Update moves the strip,
 * so one press can do both until BeginPullOut ends the slide. _destX is the strip's goal: Slide
 * keeps it at the strip's own place, GlideTo sets it and raises _scrolling, and Glide closes in on
 * it.
 */
#include "widgets/swipe_carousel.h"

#include <algorithm>

#include "core/globals.h"
#include "core/utils/pointer.h"
#include "engine/collision/physics.h"
#include "engine/input/input.h"

namespace quimbor {

void SwipeCarousel::Declare(Schema& schema) {
    schema.Field("padding", _layout.padding);
    schema.Field("downTimeLimit", _downTimeLimit);
    schema.Field("maxDistance", _maxDistance);
    schema.Field("smooth", _smooth);
    schema.Message("ActivarSwipe", &SwipeCarousel::ActivarSwipe);
    schema.Message("TargetNull", &SwipeCarousel::TargetNull);
}

void SwipeCarousel::OnEnable() {
    if (_ready) return;
    // Two setups would otherwise move the strip at once. _ready is also false after a pull-out, so
    // being enabled then lays the strip out anew.
    _setUp.Stop();
    _setUp = StartRoutine(SetUp());
}

Routine<> SwipeCarousel::SetUp() {
    co_await NextFrame();
    for (int i = 0; i < Strip()->ChildCount(); ++i) {
        Strip()->Child(i)->localPosition = {_layout.padding * i, _layout.itemY, 0};
    }
    // World "3" goes to item 2, at x = -700 with a padding of 350. std::stoi throws if the text
    // does not begin with a number.
    GlideTo(std::stoi(Globals::currentWorld) - 1);
    // Update leaves this glide alone while _ready is false, so it is driven from here.
    while (_scrolling) {
        Glide();
        co_await NextFrame();
    }
    _ready = true;
}

void SwipeCarousel::FixedUpdate() {
    if (Input::Down()) {
        _target = Physics::Pick(Input::Position());
        _startPos = Input::WorldPosition();
        if (_target) OnPress(_target);
    }
    if (!_target) return;
    if (Input::Held()) {
        // Comes at each fixed step of the hold, so a kind needs its own guard against pulling out
        // twice.
        OnStroke(_target, Input::WorldPosition() - _startPos);
    } else if (Input::Up()) {
        // _target is already null inside OnRelease, which has to use its argument.
        OnRelease(std::exchange(_target, nullptr));
    }
}

void SwipeCarousel::BeginPullOut() {
    node->Parent()->Send("CancelInstruction");
    _ready = false;
    _down = false;
}

void SwipeCarousel::Update() {
    if (_ready && Input::Down() && !locked) BeginSlide();
    if (Input::Up()) EndSlide();
    if (_bringing) {
        Glide();
        _bringing = _scrolling;
        return;
    }
    if (!_ready) return;
    if (_down) {
        Slide();
    } else if (_scrolling) {
        Glide();
    }
}

void SwipeCarousel::BeginSlide() {
    if (!Utils::IsInsideRectTransform(node->Child("InteractionRectangle"))) return;
    _down = _tap = true;
    _downTick = 0;
    _initX = _oldX = Input::WorldPosition().x;
}

void SwipeCarousel::EndSlide() {
    // Worked out before the flags are cleared. The distance runs from start to end, so a finger
    // that strays and returns in time still taps. A release without a slide finds _tap false, and
    // snaps too.
    const bool tapped = _tap && std::abs(_oldX - _initX) <= _maxDistance;
    locked = _down = _tap = false;
    if (_ready && !tapped) Snap();
}

void SwipeCarousel::Slide() {
    _downTick += Time::Delta();
    if (_downTick >= _downTimeLimit) _tap = false;

    const float fingerX = Input::WorldPosition().x;
    // The goal moves along, so that after a tap a glide that the press interrupted does not pull
    // the strip away again.
    _destX = Strip()->localPosition.x += fingerX - _oldX;
    _oldX = fingerX;
}

// The ends of the strip are never centred, so that there is something to see on both sides.
void SwipeCarousel::Snap() {
    const std::vector<Ref<Node>> items = Strip()->Children();
    const auto fromMiddle = [](const Ref<Node>& item) { return glm::length(Vec2(item->Position())); };
    const int nearest = static_cast<int>(std::ranges::min_element(items, {}, fromMiddle) - items.begin());
    const int last = static_cast<int>(items.size()) - 1;

    if (nearest == 0) {
        GlideTo(_layout.insteadOfFirst);
    } else {
        // With 8 items and a beforeLast of 2, item 7 gives way to item 5.
        GlideTo(nearest == last ? last - _layout.beforeLast : nearest);
    }
}

void SwipeCarousel::PosChild(int index) {
    // Eight items allow 1 to 6. With fewer than three the upper bound falls below 1 and the result
    // is 1; std::clamp would not allow such bounds.
    GlideTo(std::max(1, std::min(index, Strip()->ChildCount() - 2)));
}

void SwipeCarousel::BringIntoView(const std::vector<Ref<Node>>& items) {
    std::vector<int> places;
    for (const Ref<Node>& item : items) {
        if (item->Parent() == Strip()) places.push_back(item->SiblingIndex());
    }
    if (places.empty()) return;
    const auto [first, last] = std::ranges::minmax(places);
    // Halfway between the outermost two, rounded down: places 2 and 5 give 3.
    PosChild((first + last) / 2);
    _down = false;
    _bringing = true;
}

void SwipeCarousel::GlideTo(int index) {
    _destX = -_layout.padding * index;
    _scrolling = true;
}

void SwipeCarousel::Glide() {
    float& x = Strip()->localPosition.x;
    // Covers a share of the way that is left, about 4% a frame at 60 frames a second with the
    // default _smooth. That alone would only creep closer, so the last 0.1 is jumped.
    x = Lerp(x, _destX, _smooth * 10 * Time::Delta());
    if (std::abs(_destX - x) > 0.1f) return;
    x = _destX;
    _scrolling = false;
}

}  // namespace quimbor
