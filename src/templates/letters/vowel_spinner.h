#pragma once

#include "activity_frame/base_game_logic.h"
#include "templates/letters/vowels.h"
#include "widgets/letter_spinner.h"

namespace quimbor {

// A world's own table sets only `spinOptions`.
struct RPW02R02A01 : ResourcePathsActivity {
    RPW02R02A01();

    // The vowels that are asked for, the world's newest last.
    Strings spinOptions;
    // Those on the buttons.
    Strings spinTexts = Vowels::kAll;
    int progressLimit = 8;
    int errorPenalty = 1;
    int posiblePoints = 2;
};

// A vowel stands in the middle of the wheel, and the child presses the same one, written another way, among the five
// that turn around it. A miss shows all its forms; a second miss leaves only the answer.
class W02R02A01 : public GameLogic<RPW02R02A01> {
public:
    void Declare(Schema& schema) override;

private:
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;

    void NextTurn() override;
    void NextText();
    void CheckSpinnerButtons();
    Routine<> SelectedText(std::string text);
    Routine<> CorrectSequence();
    Routine<> ErrorSequence();
    Routine<> ShowAnswer() override;

    const RPW02R02A01& Rules() const { return Table(); }

    Ref<ILetterSpinner> _letterSpinner;
    std::string _currentText;
};

}  // namespace quimbor
