#pragma once

#include "engine/render/picture.h"
#include "templates/letters/play_with_consonant.h"

namespace quimbor {

class Button;
class ISimpleKaraokeTMP;

// The board over the dictionary's pages: the introduction's text, read along, and the two arrows that turn the pages.
// An arrow is drawn or hidden, and answers only while it is drawn and enabled.
class PlayWithCharacterDictionaryBoard : public Component {
public:
    bool Ready() const { return _ready; }
    Ref<RichText> Text() const { return _text; }
    Ref<ISimpleKaraokeTMP> Karaoke() const { return _karaoke; }
    Ref<Button> PreviousArrow() const { return _buttons.at(0); }
    Ref<Button> NextArrow() const { return _buttons.at(1); }

    void SetText(std::string text);
    void ShowText(bool show);
    // Each arrow sends its message to the target.
    void SetButtonsTargetMessages(Ref<Node> target, std::string previousMessage, std::string nextMessage);
    void EnablePreviousButton(bool enable, bool render) { Switch(PreviousArrow(), enable, render); }
    void EnableNextButton(bool enable, bool render) { Switch(NextArrow(), enable, render); }
    // The drawn arrows follow `enable`; the hidden ones stay off.
    void EnableButtons(bool enable);
    void EnableButtons(bool enable, bool render);

private:
    void OnCreate() override { SetReady(); }
    void SetReady();
    static void Switch(Ref<Button> arrow, bool enable, bool render);

    // The previous arrow, then the next.
    std::vector<Ref<Button>> _buttons;
    bool _ready = false;
    Ref<RichText> _text;
    Ref<ISimpleKaraokeTMP> _karaoke;
};

// The board of a rare consonant, whose third mode is a picture dictionary: after an introduction read along, the child
// turns its pages with two arrows, and a tap on a square's picture or word reads the word while its text is coloured.
// Showing the last page completes the mode. Only pages that the table has are ever looked up.
class PlayWithConsonantKWXYZ : public GameLogic<RPPlayWithConsonantsKWXYZ, PlayWithConsonant> {
public:
    using enum LetterMode;

    int PageCount() const { return static_cast<int>(Table().dictionaryWords.size()); }
    int CurrentPage() const { return _currentIndex; }
    // Page to its words, in order.
    const std::map<int, Strings>& Pages() const { return Table().dictionaryWords; }
    Ref<PlayWithCharacterDictionaryBoard> DictionaryBoard() const { return _dictionaryBoard; }
    Ref<Node> Squares() const { return _spriteText; }
    // A word's text in its square, and its picture.
    const std::vector<Ref<ISimpleKaraokeTMP>>& SquareTexts() const { return _karaokes; }
    const std::vector<Ref<Sprite>>& SquarePictures() const { return _spriteRenderers; }
    bool ClosingDictionary() const { return _dictOutroCoRoutine.Running(); }

    void OnSpriteButton(Ref<Node> button);
    void OnTextButton(Ref<Node> text);
    void Declare(Schema& schema) override;

protected:
    void EnableInteractions(bool enable) override;
    void StopInstructionCoroutinesKaraokes() override;
    Routine<> LoadMedia() override;
    void OnModeSelected(MODE mode) override;
    void OnNextButton() override;
    // Reads the audio source's clip along on the current karaoke, and then sets the page as it was.
    Routine<> KaraokeSequence() override;
    void LoadCharacterSpritesAudiosPrefabs() override;

    virtual void OnPreviousButton();
    // Reads the word that was tapped, or past the last page reads it and closes the dictionary.
    virtual void DictionaryKaraoke();
    virtual Routine<> DictionaryIntro();
    virtual Routine<> DictionaryNextPageSequence();
    // After about `delay` seconds of sound, what follows any mode.
    virtual Routine<> DictionaryOutro(float delay);
    virtual void SetDictionaryTextsAndSprites();
    virtual void UnsetDictionaryTextsAndSprites();
    virtual void GetSpriteRenderersAndKaraokes();

    Routine<> KaraokeAndOutro();
    // The dictionary's instruction again, once the bubble's clip has been heard.
    void OnDictionaryIntroInstruction();
    Routine<> PressDictionaryInstruction();

    // The page's words, or none past the last page.
    const Strings* PageWords() const;
    // The square of a button, or -1.
    static int SquareOf(const std::vector<Ref<Button>>& buttons, const Ref<Node>& pressed);
    void ReadWordOfSquare(int square);
    // Stops the closing of the dictionary, and forgets it.
    void StopDictionaryOutro() { std::exchange(_dictOutroCoRoutine, {}).Stop(); }
    void TurnPage(int step);
    void SetDictionaryInstruction();
    void ShowDictionaryPage() { Perform(DictionaryNextPageSequence()); }

    Ref<PlayWithCharacterDictionaryBoard> _dictionaryBoard;
    Ref<Node> _spriteText;
    std::vector<Ref<Sprite>> _spriteRenderers;
    std::vector<Ref<ISimpleKaraokeTMP>> _karaokes;
    std::vector<Ref<Button>> _spriteButtons;
    std::vector<Ref<Button>> _textButtons;
    std::map<std::string, PictureRef> _dictionarySprites;
    std::map<std::string, AudioClipRef> _dictionaryAudios;
    RoutineHandle _dictOutroCoRoutine;
};

}  // namespace quimbor
