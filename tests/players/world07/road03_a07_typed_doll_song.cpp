#include "engine/text/rich_text.h"
#include "players/player.h"
#include "support/unicode.h"
#include "templates/typed/typed_answer_kit.h"
#include "widgets/on_screen_keyboard.h"

namespace quimbor {
namespace {

using W07Aids::InputTypingBoxWithSound;

// The box that has flown in and waits for its word, if one does.
Ref<InputTypingBoxWithSound> OpenBox(Pupil& pupil) {
    for (const Ref<Node>& box : pupil.At("Boxes")->Children()) {
        if (box->Active() && box->Position().x == 0 && box->FindChild("Check")->Active()) {
            return box->Get<InputTypingBoxWithSound>();
        }
    }
    return nullptr;
}

// A good pupil types the word, with a capital first; a bad one types it backwards, which is always another word here.
std::string Intended(const Pupil& pupil, const InputTypingBoxWithSound& box) {
    std::u32string word = ToUtf32(box._DesiredString);
    if (pupil.Good()) return ToUpper(ToUtf8(word.substr(0, 1))) + ToUtf8(word.substr(1));
    std::ranges::reverse(word);
    return ToUtf8(word);
}

// One key press towards the word: the capital key before a capital, a delete where the text went astray.
void TypeTowards(Pupil& pupil, Ref<OnScreenKeyboard> keyboard, const std::string& word) {
    const std::u32string typed = ToUtf32(keyboard->Text()), wanted = ToUtf32(word);
    if (typed.size() > wanted.size() || typed != wanted.substr(0, typed.size())) {
        return pupil.Tap(keyboard->Key("Delete"));
    }
    const char32_t next = wanted.at(typed.size());
    if ((ToUpper(next) == next) != keyboard->Capital()) return pupil.Tap(keyboard->Key("Capital"));
    pupil.Tap(keyboard->Key(ToUtf8(ToLower(next))));
}

// She hears the song to its end and goes on; then she types each word on the keyboard, and checks it with the paw.
void SingAndType(Pupil& pupil) {
    if (const Ref<Node> next = pupil.At("Controls/Next"); next->Active()) return pupil.Tap(next);
    const Ref<InputTypingBoxWithSound> box = OpenBox(pupil);
    if (!box) return;
    const Ref<OnScreenKeyboard> keyboard = pupil.At("Keyboard")->Get<OnScreenKeyboard>();
    const std::string word = Intended(pupil, *box);
    if (keyboard->IsOpen() && keyboard->Text() == word) return pupil.Tap(box->_CheckButton->node);
    if (!keyboard->IsOpen()) return pupil.Tap(box->_FocusBox->node);
    TypeTowards(pupil, keyboard, word);
}

const bool added = AddPlayer({.slot = "W07R03A07",
                              .turn = SingAndType,
                              .best = 16,
                              .worst = 0,
                              .isTurn = [](Pupil& pupil) { return pupil.State() == IBaseGameLogic::GAME; },
                              .patience = 40});

}  // namespace
}  // namespace quimbor
