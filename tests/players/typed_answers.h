#pragma once

#include "players/pupil.h"
#include "widgets/on_screen_keyboard.h"

namespace quimbor {

// Types a text on the on-screen keyboard by tapping its keys: first Delete until it is empty, then each letter, with
// the capital key switched for capitals.
void TypeOnTheKeyboard(Pupil& pupil, Ref<OnScreenKeyboard> keyboard, std::string_view text);

// What a pupil types into a typed-answer box: a good one the word, its first letter a capital in the first box; a bad
// one a word that is never it, with an ñ.
std::string AnswerFor(const Pupil& pupil, std::string_view word, bool firstBox);

// One turn at the open answer box: the box's face, which opens the keyboard, and once it is open the word and the
// answer button. The activity's keyboard is its node "Keyboard". Does nothing when no box is open.
void AnswerTheOpenBox(Pupil& pupil, Ref<Node> answerButton);

// A typed poem or song: she hears the text out before its next button, then types each box's word and answers it
// with the paw ("Paw"); at the end she taps the next button again.
void CompleteThePoem(Pupil& pupil);

// Whether a typed poem waits for her: a box is open, or the next button is there to be tapped.
bool MayTypeOrGoOn(Pupil& pupil);

// The player of a typed poem, song or story: the best pupil makes 16, the worst 0.
bool AddTypedTextPlayer(std::string slot);

}  // namespace quimbor
