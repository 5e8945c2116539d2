#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "activity_frame/base_game_logic.h"
#include "widgets/letter_spinner.h"

namespace quimbor {

class Button;
class RichText;
class Sprite;

// The spinner template's parts, as the activity that holds them names them, and what every spinner does with them.
// An activity makes one when it needs it: the parts stay its own members.
struct SpinnerBoard {
    // Where each button's forms send a press, and with which message.
    Ref<Node> target;
    std::string_view message;
    Ref<Node>& go;
    Ref<ILetterSpinner>& spinner;
    std::vector<Ref<Node>>& buttonObjects;
    std::vector<Ref<Button>>& buttons;
    std::vector<Ref<RichText>>& buttonTexts;
    Ref<RichText>& centerText;
    Ref<Node>& hintCircle;
    std::vector<Ref<RichText>>& hintTexts;
    int& centerRange;
    int& optionRange;

    static constexpr auto kPrefab = "Prefabs/UI/InGame/SpinnerTest/LetterSpinner";

    // Finds the parts in the spawned spinner, each button and the centre with an empty form drawn by chance.
    void Bind();
    // New forms for the centre and each button; the old ones are emptied.
    void Redraw();
    // Hides (or shows) every button but those that hold the exception, which do the other.
    void ShowButtons(bool show, const std::string& exception) const;
    // The button that shows a form of the wanted syllable, as the key tells them apart; null if none.
    Ref<Node> FindCorrect(const std::function<std::string(const std::string&)>& key, const std::string& wanted) const;
    // Matching two equal shapes is not reading: the button whose form looks just like the centre writes the model in
    // the form that the moves give it by the centre's form. The form moved to last time is emptied once another shows.
    using Moves = std::map<std::string, std::array<std::string_view, 4>, std::less<>>;
    void MoveMatch(const Moves& moves, const std::string& model, Ref<RichText>& previousButton);

    // Writes a form of a syllable, and reads it back as written.
    static void Write(Ref<RichText> form, const std::string& syllable);
    static std::string Written(Ref<RichText> form);

private:
    Ref<RichText> DrawForm(Ref<Node> holder, int& range) const;
    void Aim(size_t button);
};

// Puts the spinner template under the owner, first of its children, and hands it to `placed` at once; then waits for
// the loading screen to go and gives the owner's first child.
Routine<Ref<Node>> SpawnSpinner(Ref<Node> owner, std::function<void(Ref<Node>)> placed);

// The right button's flash, which pulses by the owner's named tween until it stops; fade sets its strength.
Ref<Sprite> StartFlash(Ref<Node> owner, Ref<Node> button, std::string_view tween, std::function<void(float)> fade);
void StopFlash(Ref<Node> owner, Ref<Sprite> flash, std::string_view tween);
void FadeFlash(Ref<Node> button, float show);

}  // namespace quimbor
