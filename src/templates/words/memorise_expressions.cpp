/*
 * Plays the memory game of faces: LoadMedia fetches a voice clip per word, SetPair puts the same
 * exclamation on both cards, and CorrectAnimation shows a found pair on one large face that is
 * reused for each. Skip clears that face away early.
 */
#include "templates/words/memorise_expressions.h"

#include "activity_frame/spoken_texts.h"

namespace quimbor {

void MemoriseExpressions::Declare(Schema& schema) {
    Memorise::Declare(schema);
    schema.Field("expression", _expression);
    schema.Field("face", _face);
    schema.Field("text", _txtExpression);
}

Routine<> MemoriseExpressions::LoadMedia() {
    const auto& table = Table();
    // Goes from word to emotion to clip: "caraAsco" gives "Disgust", which picks the voice. An
    // emotion without a voice throws here.
    for (const auto& [word, expression] : table.expressions) LoadClip(word, table.voices.at(expression));
    co_await Memorise::LoadMedia();
}

void MemoriseExpressions::SetPair(const std::string& word, Ref<Node> front, Ref<Node> otherFront) {
    for (const Ref<Node>& side : {front, otherFront}) {
        side->Child("Text")->Get<RichText>()->text = Table().txtExpressions.at(word);
    }
}

Routine<> MemoriseExpressions::CorrectAnimation(std::string word) {
    const auto& table = Table();
    const std::string& expression = table.expressions.at(word);
    _expression->SetActive(true);
    _face->SetHair(expression);
    _face->Preview(expression);
    _txtExpression->text = table.txtExpressions.at(word);
    SpokenTexts::Note(_txtExpression->text, Clip(word));
    // Skip can leave the node at any scale, so each showing starts from zero.
    _expression->localScale = {0, 0, 1};
    co_await Tween::ScaleTo(_expression, 1);

    _anim = true;
    _face->Act(expression);
    co_await Say(word, 0.5f);
    co_await Tween::ScaleTo(_expression, 0, {.time = 0.3f, .ease = Ease::Linear});
    _expression->SetActive(false);
    co_await Seconds(0.3f);
}

void MemoriseExpressions::Skip() {
    Tween::Stop(_expression);
    _expression->SetActive(false);
}

}  // namespace quimbor
