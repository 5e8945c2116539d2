#pragma once

#include <functional>

#include "engine/render/sprite.h"

namespace quimbor {

// The reward for a right answer: a star rises to the middle of the view, growing among bursts of sparks, and fades.
class IParticlesStar : public Component {
public:
    // Called a second after each Play, as the star begins to fade.
    using OnCompleteDelegate = std::function<void()>;
    OnCompleteDelegate OnCompleteCallback;

    void Play();
    // Hides the star and reports completion at once.
    void HideStars();

private:
    void OnCreate() override;
    void Complete() const;
    Routine<> HideStar();

    Ref<Sprite> _estrella;
};

}  // namespace quimbor
