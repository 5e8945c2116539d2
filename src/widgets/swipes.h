#pragma once

#include "widgets/swipe_carousel.h"

namespace quimbor {

// A strip of crates, the children of "cestas", that only slides.
class SwipeCustomFruit2 : public SwipeCarousel {
public:
    SwipeCustomFruit2();

    // Whether the next crate pulled out gives a copy, and stays in the strip.
    void ActivarFlag(bool habilitar) { _flag = habilitar; }
    void Declare(Schema& schema) override;

protected:
    bool _flag = true;
};

// The crates of a market stall: an upward stroke on one takes a piece of its fruit. The piece is parked off screen, so
// the drag widget needs `center`. The activity is sent "AsignarCollider" with each copy.
class Swipe2 : public SwipeCustomFruit2 {
protected:
    void OnStroke(Ref<Node> item, Vec2 stroke) override;
};

// A strip of fruit, the children of "frutas", from which the item itself is pulled. The activity is sent
// "PosicionarobjetosSwipe" with whatever is pressed, and "OnStartDrag" with what is pulled out.
class FruitCarousel : public SwipeCarousel {
protected:
    FruitCarousel();
    void OnPress(Ref<Node> item) override;
    void PullOut(Ref<Node> item);
};

// Fruit that comes out with a steep upward stroke.
class Swipe : public FruitCarousel {
protected:
    void OnStroke(Ref<Node> item, Vec2 stroke) override;
};

// A kitchen counter: a stroke in any direction takes fruit or a utensil. Once let go, a utensil can be carried again,
// and anything else becomes a place to drop one on.
class SwipeCustomFruit : public FruitCarousel {
protected:
    void OnStroke(Ref<Node> item, Vec2 stroke) override;
    void OnRelease(Ref<Node> item) override;
};

}  // namespace quimbor
