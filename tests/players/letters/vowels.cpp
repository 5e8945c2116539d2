/*
 * Answers three vowel games, one touch or drag a call, by reading the question off the scene's
 * labels and sprite names. Nothing is kept between calls.
 */
#include "players/letters/vowels.h"

#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

std::string TextOf(Ref<Node> label) {
    return label->Get<RichText>()->PlainText();
}

std::string PictureOf(Ref<Node> picture) {
    return picture->Get<Sprite>()->Name();
}

}  // namespace

void PressTheSameVowel(Pupil& pupil) {
    const std::string vowel = TextOf(pupil.At("LetterSpinner/Center/TextLoPr"));
    const auto isTheSame = [&](Ref<Node> button) { return TextOf(button->Child("TextLoPr")) == vowel; };
    pupil.Tap(pupil.Choose(pupil.Touchable("LetterSpinner/Buttons"), isTheSame));
}

void SayWhetherItHasTheVowel(Pupil& pupil) {
    const std::string word = PictureOf(pupil.At("ObjectBoard/Object"));
    // The picture's sprite name stands for the word, so the vowel must match its spelling exactly,
    // case included.
    const bool has = word.find(TextOf(pupil.At("ObjectBoard/Character"))) != std::string::npos;
    // Equal values press Yes: a good pupil when the vowel is there, a bad one when it is not.
    pupil.Tap(pupil.At(has == pupil.Good() ? "OptionBoard/ButtonYes" : "OptionBoard/ButtonNo"));
}

void DragTheFirstVowel(Pupil& pupil) {
    const auto beginsIt = [&](Ref<Node> card) { return PictureOf(pupil.At("Object")).starts_with(TextOf(card)); };
    // The box is the first sprite set inside the word's text; at(0) throws when there is none.
    const Ref<Node> box = pupil.At("Word")->Get<RichText>()->InlineSprites().at(0);
    pupil.Drag(pupil.Choose(pupil.Touchable("Vowels"), beginsIt), box);
}

}  // namespace quimbor
