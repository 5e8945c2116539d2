#pragma once

#include "engine/render/sprite_animator.h"

namespace quimbor {

// A head whose hair, eyes and mouth are changed one by one, and which can act out an expression. It starts bare.
class ExpressionFace : public Component {
public:
    void SetHair(const std::string& style);
    // Both stand still. A style is an expression's name; there are a few more eyes.
    void ShowFaceEyes(const std::string& style);
    void ShowFaceMouth(const std::string& style);
    // The expression's own eyes and mouth, still or moving.
    void Preview(const std::string& expression);
    void Act(const std::string& expression);

private:
    Ref<SpriteAnimator> Feature(const std::string& name) const;
};

}  // namespace quimbor
