#pragma once

#include "templates/words/expression_face.h"
#include "templates/words/memorise.h"

namespace quimbor {

// Memory pairs of faces and their exclamations. For each pair found, a large face acts it out in a child's voice.
// Its scene extends Prefabs/Memorise/Expressions.
class MemoriseExpressions : public GameLogic<RPMemoriseExpressions, Memorise> {
public:
    void Declare(Schema& schema) override;

protected:
    Routine<> LoadMedia() override;
    // Writes the exclamation on both cards.
    void SetPair(const std::string& word, Ref<Node> front, Ref<Node> otherFront) override;

private:
    Routine<> CorrectAnimation(std::string word) override;
    void Skip() override;

    Ref<Node> _expression;
    Ref<ExpressionFace> _face;
    Ref<RichText> _txtExpression;
};

}  // namespace quimbor
