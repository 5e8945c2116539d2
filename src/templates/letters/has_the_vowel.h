#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/text/rich_text.h"
#include "templates/letters/vowels.h"

namespace quimbor {

// A world's own table sets only `vowels`.
struct RPW02R02A02 : ResourcePathsActivity {
    RPW02R02A02();

    // Those that are asked about, the world's newest last.
    Strings vowels = Vowels::kAll;
    Strings objects = {"botella", "dado",  "espejo", "lana", "mono",     "montaña", "nube",  "pala",
                       "pato",    "perro", "pez",    "pino", "pito",     "pozo",    "pudú",  "pulpo",
                       "sirena",  "taza",  "tijera", "toro", "trompeta", "tuna",    "zapato"};
};

// The child sees a picture and a vowel, hears both, and says whether the word has that vowel. She has one try; right
// or wrong, she then sees the word written with the vowel in colour.
class W02R02A02 : public GameLogic<RPW02R02A02> {
public:
    void Declare(Schema& schema) override;

private:
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;

    void NextTurn() override;
    Routine<> NextWord();
    Routine<> YesPressed() { return Answer(true); }
    Routine<> NoPressed() { return Answer(false); }
    void ObjectPressed() { Replay(_currentWord); }
    void VocalPressed() { Replay(_currentVowel); }
    void Replay(const std::string& key);
    Routine<> Answer(bool yes);
    Routine<> CorrectSequence();
    Routine<> ErrorSequence();

    void ShowObject();
    Routine<> ShowHint();
    void HideHint();
    void ShowHintScale(bool show);
    void ShowHintText(bool show);
    bool WordHasVowel() const { return _currentWord.find(_currentVowel) != std::string::npos; }

    Ref<Sprite> _objectSprite;
    Ref<RichText> _vowelText, _wordText;
    // The highlight behind the written word.
    Ref<Node> _hintRectangle;
    std::string _currentWord, _currentVowel;
};

}  // namespace quimbor
