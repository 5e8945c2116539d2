#pragma once

#include "engine/scene/component.h"

namespace quimbor {

// The logo of the splash. Its first eight children turn to face the child one by one, the ninth is a star that spirals
// in, the tenth a dot that grows, and then "slogan" fades in.
class Velmoria : public Component {
public:
    // Ends a second after the slogan is there.
    Routine<> Animate();

private:
    Routine<> RotateLetter(int letterIndex, float delay);
    Routine<> SpiralStar(float delay);
    Routine<> ScaleDot(float delay);
    Routine<> AlphaSlogan(float delay);
};

}  // namespace quimbor
