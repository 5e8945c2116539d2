#pragma once

#include "templates/letters/play_with_vowel.h"

namespace quimbor {

// The five vowels in one activity. The mascot presents them on a banner; the child taps one and plays its board, and
// then picks the next from the board's own banner, until she has done them all.
class PlayWithVowels : public PlayWithVowelModes {
public:
    bool IsCharacterComplete(const std::string& vowel) const { return _completedCharacter.contains(vowel); }

protected:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void OnInstructionButton() override;
    void OnCharacterSelected(std::string vowel) override;
    void OnModeSelected(MODE mode) override;
    void PrepareCharacterBoard() override;
    Routine<> TraceCompleteSequence() override;
    Routine<> AllModesCompleteSequence() override;

private:
    Routine<> PresentVowels();
    Routine<> QuibTalkInstruction();
    void ToLetterBoard();
    void ChangeLetterBoard(std::string vowel);
    void ListenTo(Ref<ITMPCharacterSelector> selector);
    // All five vowels, of which only those given can be seen.
    std::string BannerText(const Strings& shown) const;
    Ref<Node> IntroBanner() const { return node->Child("IntroBanner"); }

    Ref<QuimborHeadFront> _quib;
    // The vowels that she has picked so far.
    Strings _visited;
};

}  // namespace quimbor
