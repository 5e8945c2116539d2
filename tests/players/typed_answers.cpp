/*
 * Plays the typed-answer activities one turn at a time. A turn looks up the active box and the
 * keyboard afresh, and either taps the box to open the keyboard or, once it is open, types the
 * word and taps the answer button. The word is read from the box itself and spoiled for a bad
 * pupil before it is typed. Nothing is remembered between turns, so the scene alone decides which
 * step comes next.
 */
#include "players/typed_answers.h"

#include "drive/scene_report.h"
#include "players/player.h"
#include "support/unicode.h"
#include "templates/typed/typed_answer_kit.h"

namespace quimbor {

void TypeOnTheKeyboard(Pupil& pupil, Ref<OnScreenKeyboard> keyboard, std::string_view text) {
    // The number of deletions is fixed before the first tap; the loop also stops if the keyboard
    // closes meanwhile.
    for (int i = W07Aids::WCH::Length(keyboard->Text()); i > 0 && keyboard->IsOpen(); --i)
        pupil.Tap(keyboard->Key("Delete"));
    for (const char32_t letter : ToUtf32(text)) {
        if (!keyboard->IsOpen()) return;
        const char32_t small = ToLower(letter);
        // Taps the capital key only on a mismatch: for "N" with capitals off, small is "n", so
        // true != false and the key is tapped.
        if ((small != letter) != keyboard->Capital()) pupil.Tap(keyboard->Key("Capital"));
        pupil.Tap(keyboard->Key(ToUtf8(small)));
    }
    if (keyboard->Capital()) pupil.Tap(keyboard->Key("Capital"));
}

std::string AnswerFor(const Pupil& pupil, std::string_view word, bool firstBox) {
    std::u32string letters = ToUtf32(word);
    if (pupil.Good()) {
        if (firstBox && !letters.empty()) letters.front() = ToUpper(letters.front());
        return ToUtf8(letters);
    }
    std::ranges::reverse(letters);
    // Reversing alone would leave a palindrome right: "oso" stays "oso", but with this swap it
    // becomes "ñso".
    if (!letters.empty()) letters.front() = U'ñ';
    return ToUtf8(letters);
}

void AnswerTheOpenBox(Pupil& pupil, Ref<Node> answerButton) {
    Ref<W07Aids::InputTypingBoxWithSound> open;
    for (const auto& box : Scene::FindAll<W07Aids::InputTypingBoxWithSound>()) {
        if (box->node->Active()) open = box;
    }
    const Ref<OnScreenKeyboard> keyboard = pupil.At("Keyboard")->Get<OnScreenKeyboard>();
    if (!open || !keyboard || !IsTouchable(*open->_FocusBox->node)) return;
    // Opening the keyboard uses up the turn; the typing waits for a later one.
    if (!keyboard->IsOpen()) return pupil.Tap(open->_FocusBox->node);
    const bool firstBox = open->node->name == "Box1";
    TypeOnTheKeyboard(pupil, keyboard, AnswerFor(pupil, open->_DesiredString, firstBox));
    pupil.Tap(answerButton);
}

void CompleteThePoem(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::GAME) return AnswerTheOpenBox(pupil, pupil.At("Paw"));
    const Ref<Node> next = pupil.At("NextButton");
    if (next->Active()) pupil.Tap(next);
}

bool MayTypeOrGoOn(Pupil& pupil) {
    using enum Globals::ACTIVITY_STATES;
    const auto state = pupil.State();
    // Outside GAME a turn could only tap the next button, so those states count only while it is
    // active.
    return state == GAME || ((state == AUDIO_VO || state == WAIT_FOR_USER) && pupil.At("NextButton")->Active());
}

bool AddTypedTextPlayer(std::string slot) {
    return AddPlayer({.slot = std::move(slot),
                      .turn = CompleteThePoem,
                      .best = 16,
                      .worst = 0,
                      .isTurn = MayTypeOrGoOn,
                      .patience = 30});
}

}  // namespace quimbor
