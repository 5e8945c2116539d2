/*
 * Plays four vowel activities one turn at a time, reading the answer from what the scene shows: a
 * label's plain text or the name of a picture's sprite. Three turns pass a test for the right card
 * or button to Choose, which takes the pupil's side into account, while the yes-or-no turn weighs
 * Good() itself. Registration happens while the array at namespace scope is initialised, and three
 * of the turns are declared in the header so that other files can register them for their own
 * slots.
 */
#include "players/world02/road02_vowels.h"

#include "engine/text/rich_text.h"

namespace quimbor {
namespace {

std::string TextOf(Ref<Node> label) {
    return label->Get<RichText>()->PlainText();
}

std::string PictureOf(Ref<Node> picture) {
    return picture->Get<Sprite>()->Name();
}

void DragAllTheVowels(Pupil& pupil) {
    // Each value is the whole text of the right card, so letter order counts: for "sheep" the card
    // "oea" fits and "eoa" does not. A picture that is not listed makes at() throw.
    static const StringMap kVowelsByPicture = {{"quimbor", "uio"}, {"bread", "a"}, {"cat", "ao"},  {"chair", "ia"},
                                               {"igloo", "iu"},    {"moon", "ua"}, {"pine", "io"}, {"sheep", "oea"},
                                               {"spider", "aaa"},  {"sun", "o"}};
    const std::string vowels = kVowelsByPicture.at(PictureOf(pupil.At("ObjectsTexts/Object")));
    const auto fits = [&](Ref<Node> card) { return TextOf(card) == vowels; };
    pupil.Drag(pupil.Choose(pupil.Touchable("Draggables"), fits), pupil.At("ObjectsTexts/Text"));
}

const bool added[] = {
    AddPlayer({.slot = "W02R02A01", .turn = PressTheSameVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W02R02A02", .turn = SayWhetherItHasTheVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W02R02A03", .turn = DragTheFirstVowel, .best = 16, .worst = 0}),
    AddPlayer({.slot = "W02R02A04", .turn = DragAllTheVowels, .best = 16, .worst = 0}),
};

}  // namespace

void PressTheSameVowel(Pupil& pupil) {
    const std::string vowel = TextOf(pupil.At("LetterSpinner/Center/TextLoPr"));
    const auto isTheSame = [&](Ref<Node> button) { return TextOf(button->Child("TextLoPr")) == vowel; };
    pupil.Tap(pupil.Choose(pupil.Touchable("LetterSpinner/Buttons"), isTheSame));
}

void SayWhetherItHasTheVowel(Pupil& pupil) {
    const std::string word = PictureOf(pupil.At("ObjectBoard/Object"));
    const bool has = word.find(TextOf(pupil.At("ObjectBoard/Character"))) != std::string::npos;
    // A bad pupil turns the answer round: when the word lacks the vowel, has and Good() are both
    // false, so they are equal and she taps Yes.
    pupil.Tap(pupil.At(has == pupil.Good() ? "OptionBoard/ButtonYes" : "OptionBoard/ButtonNo"));
}

void DragTheFirstVowel(Pupil& pupil) {
    const auto beginsIt = [&](Ref<Node> card) { return PictureOf(pupil.At("Object")).starts_with(TextOf(card)); };
    // The drop target is the first sprite set inside the word's text, not the text node; at(0)
    // throws if the word has none.
    const Ref<Node> box = pupil.At("Word")->Get<RichText>()->InlineSprites().at(0);
    pupil.Drag(pupil.Choose(pupil.Touchable("Vowels"), beginsIt), box);
}

}  // namespace quimbor
