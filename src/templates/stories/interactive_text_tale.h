#pragma once

#include <array>

#include "templates/stories/tale_swipe.h"

namespace quimbor {

class RichText;
class Sprite;

// A narrative text told as a picture book. Its pages mark some words with <mark=#RRGGBBAA>: the marks hide while the
// child holds the page and show once a reading or a word has been heard. A tap on a word that the table lists says
// that word on road 01, and on any other road calls the hook InteractionWithWord(word, text); any other tap reads the
// page again. After the last page the picture "OutroImage" takes the mascot's place, and a press on it tells the
// ending again.
class InteractiveTextTaleSwipe : public GameLogic<RPInteractiveTextTaleSwipe, TaleSwipe> {
public:
    // Set on the activity's template.
    Color MarkColor = colors::kClear;
    Color UnmarkColor = colors::kClear;

    void Declare(Schema& schema) override;

    // Every mark of the text takes that colour, written RRGGBBAA. A text without marks is left as it is.
    static void SwitchMarkColor(Ref<RichText> tmp, const std::string& markColor);
    // RRGGBBAA, each channel scaled to 0..255.
    static std::string HexOf(Color color);

protected:
    void Start() override;
    void Update() override;
    Routine<> WaitForLoad() override;
    Routine<> EndActivity() override;
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;

    Routine<> TaleIntro() override;
    Routine<> PlayKaraoke() override;
    void CaptureInitialPosition() override;
    Routine<> PageTapped() override;

    // Says the word's own clip; road 01 uses it.
    virtual Routine<> InteractionWithWord(std::string word);
    // What a listed word does on any other road. Here, nothing.
    virtual Routine<> InteractionWithWord(std::string word, Ref<RichText> tmp);

    Routine<> PlayOutro(float postPause);
    void OutroImageClick();

    // The current page's text, if it has one.
    Ref<RichText> PageText() const;

    // [0] shows the marks, [1] hides them.
    std::array<std::string, 2> markColors;
    Ref<Sprite> _outroSprite;

private:
    // The listed word under the pointer on the current page, or nothing.
    std::string TappedWord() const;
};

}  // namespace quimbor
