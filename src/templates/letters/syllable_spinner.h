#pragma once

#include "templates/letters/activity_spinner.h"

namespace quimbor {

// What one letters road's spinner does its own way.
struct SpinnerRules {
    // The row that counts as drawn before the first exercise, which the first draw therefore never takes.
    int previousIndex = -1;
    // The name by which the first exercise's instruction routine is known to messages.
    std::string_view instructionRoutine = "WaitForBarInstructions";
    // A grid syllable that has no clips, and the syllable of its row asked in its place: when the model is first
    // drawn, and when it is drawn again because it was the one before.
    StringMap firstDraw, redraw;
    // Whether it runs the frame's scene-object finder once more before its first frame.
    bool findsObjectsAgain = false;
};

// The letters road's spinner of one consonant. Every other exercise offers the newest consonant's syllables; the rest
// offer a row of any syllables taught so far, never the row drawn just before. The model is never the one before,
// and the first exercise waits for the mascot's instruction.
class SyllableSpinner : public ActivitySpinner {
public:
    explicit SyllableSpinner(SpinnerRules rules) : _rules(std::move(rules)), _previousIndex(_rules.previousIndex) {}

    const SpinnerRules& Rules() const { return _rules; }

    void Declare(Schema& schema) override;
    void NextText() override;

protected:
    // One finger at a time: two presses at once would answer twice.
    void Start() override;
    Routine<> LoadMedia() override;
    Routine<> ButtonCheck(Ref<Node> target) override;

private:
    Routine<> WaitForInstructions();
    Routine<> StartSpinner();
    int DrawRow();
    std::string DrawModel(const Strings& candidates, const StringMap& replacements) const;

    const SpinnerRules _rules;
    int _randomIndex = -1;
    int _previousIndex;
    std::optional<std::string> _previousText;
};

}  // namespace quimbor
