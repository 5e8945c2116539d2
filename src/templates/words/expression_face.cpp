/*
 * Turns style and expression names into sprite and animation names for a head's separate parts,
 * which must all have a clip for the name they are given.
 */
#include "templates/words/expression_face.h"

namespace quimbor {

QUIMBOR_COMPONENT(ExpressionFace);

void ExpressionFace::SetHair(const std::string& style) {
    node->Child("Hair")->Get<Sprite>()->SetSprite(style + "Big");
}

void ExpressionFace::ShowFaceEyes(const std::string& style) {
    Feature("Eyes")->Play(style + "Preview");
    // Clears the tears that an earlier Act("Crying") may have left running.
    Feature("Tears")->Play("Dry");
}

void ExpressionFace::ShowFaceMouth(const std::string& style) {
    Feature("Mouth")->Play(style + "Preview");
}

void ExpressionFace::Preview(const std::string& expression) {
    ShowFaceEyes(expression);
    ShowFaceMouth(expression);
}

void ExpressionFace::Act(const std::string& expression) {
    Feature("Eyes")->Play(expression);
    Feature("Mouth")->Play(expression);
    // Only "Crying" brings tears; any other expression dries them.
    Feature("Tears")->Play(expression == "Crying" ? "Tearing" : "Dry");
}

Ref<SpriteAnimator> ExpressionFace::Feature(const std::string& name) const {
    return node->Child("Face/" + name)->Get<SpriteAnimator>();
}

}  // namespace quimbor
