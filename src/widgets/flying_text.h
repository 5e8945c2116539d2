#pragma once

#include "engine/text/rich_text.h"

namespace quimbor {

// Makes the letters of its node's text tumble away and fade, or fade where they are. Nothing brings them back but a
// new text.
class TMPVertexPositionRotationFade : public Component {
public:
    // The words that fly; with none, half of the letters do, at random.
    std::vector<std::string> wordsToAnimate;
    bool startAnimation = false;
    float animationDelay = 3;

    // Starts the flight after a delay.
    Routine<> AnimateText(float delay);
    // Both end when the last letter is gone.
    Routine<> AnimateText();
    Routine<> FadeOutText();
    // The letters still on their way vanish at once.
    void StopAnimateText();
    bool Animating() const { return _animate; }

    void Declare(Schema& schema) override;

private:
    // One letter, and how far it moves, turns and fades at each step.
    struct VertexAnim {
        int charIndex = 0;
        float fade = 0;
        bool flies = false;
        Vec2 dir{0};
        Vec3 angle{0};
    };

    void Start() override;
    std::vector<int> ChooseLetters() const;
    Routine<> Run();
    // False once the letter is gone.
    bool Advance(VertexAnim& letter) const;
    Ref<RichText> Text() const { return node->Get<RichText>(); }

    std::vector<VertexAnim> _vertexAnim;
    bool _animate = false;
};

}  // namespace quimbor
