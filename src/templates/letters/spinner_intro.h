#pragma once

#include "activity_frame/tables/resource_paths.h"
#include "engine/audio/audio_source.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace quimbor {

class Button;
class IScrollList;
class RichText;
class Sprite;

// A consonant shown before the games that practise it. The letter fades in while it is named and moves aside; then,
// vowel by vowel, the vowel, the syllable it makes with the letter and a word with its picture come in, each spoken.
// At the end the vowels stand on a ring that the child can turn, a toggle writes everything in cursive or in print,
// and a tap on the picture says its word again. It scores nothing: its driver gives it the letter, its vowels and
// words, and names the messages of its navigation buttons. Its template is Prefabs/SpinnerIntro/spinnerIntro.
class SpinnerIntro : public Component {
public:
    static constexpr int TYPE_CURSIVE = 0;
    static constexpr int TYPE_PRINT = 1;

    bool spinSFX = false;
    bool ready() const { return _ready; }
    bool animating() const { return _animating; }

    void SetLetter(const std::string& letter);
    void SetVowels(const Strings& vowels);
    void SetWords(const Strings& words, const std::vector<float>& delays);
    void SetLetters(const Strings&) {}
    void CenterLetter();

    void Animate();
    void Animate2(AudioClipRef intro, AudioClipRef outro);
    void StopAnimation();

    void SnapToElement(int index);
    void NextElement();
    void SpinVowels();
    void ScaleSyllable();

    float PlayLetterIntro() { return PlayCurrentAudioClip(_letterIntroAudioClip); }
    float PlayLetter() { return PlayCurrentAudioClip(_letterAudioClip); }
    float PlayCurrentVowel() { return PlayCurrentAudioClip(_vowelsAudioClip.at(_currentIndex)); }
    float PlayCurrentSyllable() { return PlayCurrentAudioClip(_syllablesAudioClips.at(_currentIndex)); }
    float PlayCurrentWord() { return PlayCurrentAudioClip(_wordsAudioClips.at(_currentIndex)); }
    float PlayPostIntroAnim() { return PlayCurrentAudioClip(_postIntroAudioClip); }
    float PlayCurrentAudioClip();

    // Each shows or hides by alpha alone; nothing is deactivated.
    void VisibleIntro(bool visible);
    void VisibleLetter(bool visible);
    void VisibleAllVowels(bool visible);
    void VisibleCurrentVowel(bool visible);
    void VisibleVowel(int index, bool visible);
    void VisibleSyllable(bool visible);
    void VisibleWord(bool visible);
    void VisibleObject(bool visible);
    void EnableObjectButton(bool enable);
    void AllObjectsButtonsEnable(bool enable);
    void AllWordsVisible(bool visible);
    void AllWordObjectsVisible(bool visible);
    void VisibleArrows(bool visible);
    void VisibleArrow(int index, bool visible);
    void VisibleToggleOption(bool visible);
    void VisiblePrevButton(bool visible) { VisibleButton(_prevButton, visible); }
    void VisibleReplayButton(bool visible) { VisibleButton(_replayButton, visible); }
    void VisibleNextButton(bool visible) { VisibleButton(_nextButton, visible); }
    void VisibleToActivityButton(bool visible) { VisibleButton(_toActivityButton, visible); }
    void VisibleNavegationButtons(bool visible);

    void SetPrevButton(const std::string& messageName, Ref<Node> target) { Aim(_prevButton, messageName, target); }
    void SetReplayButton(const std::string& messageName, Ref<Node> target) { Aim(_replayButton, messageName, target); }
    void SetNextButton(const std::string& messageName, Ref<Node> target) { Aim(_nextButton, messageName, target); }
    void SetToActivityButton(const std::string& messageName, Ref<Node> target) {
        Aim(_toActivityButton, messageName, target);
    }

    int currentIndex() const { return _currentIndex; }
    int currentType() const { return _currentType; }

    void Declare(Schema& schema) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine<> SetUp();
    Routine<> MakeButton(std::string name, std::string prefab, Vec2 viewport, bool turned, bool fromRight);
    Routine<> AnimateRoutine();
    Routine<> Animate2Routine(AudioClipRef intro, AudioClipRef outro);
    Routine<> VowelIn(int index, bool withLetter);
    Routine<> FadeGameObject(Ref<Node> object, float from, float to);
    Routine<> MoveLetterToPosition();
    Routine<> ScaleSyllableRoutine(float delay);
    // Queues a fade of each object, in order; the queue is the vowel's.
    void QueueFades(const std::vector<Ref<Node>>& objects, float from, float to);
    Routine<> RunQueued(size_t index);

    float PlayCurrentAudioClip(AudioClipRef clip);
    void OnSnap(Ref<Node> element);
    void OnToggleButton();
    void OnObjectButton();
    void UpdateLetterSprite();
    void UpdateVowelsSprites();
    void UpdateWordSprites();
    void UpdateObjectSprite();
    void UpdateToggleButtonTextColor();
    void VisibleButton(Ref<Button> button, bool visible);
    static void Aim(Ref<Button> button, const std::string& messageName, Ref<Node> target);
    Ref<Node> CurrentSyllable() const;
    Ref<Node> CurrentWord() const;

    int _currentType = TYPE_CURSIVE;
    int _currentIndex = 0;
    std::vector<float> _wordDelays;
    std::string _letter;
    Strings _vowels, _words;
    Ref<Node> _letterObject, _styleToggle;
    std::vector<Ref<Node>> _vowelObjects, _arrows;
    Ref<Sprite> _letterRenderer;
    std::vector<Ref<Sprite>> _vowelRenderers, _objectsRenderers;
    std::array<std::vector<PictureRef>, 2> _vowelSprites;
    // By word, then style: the syllable and the word.
    std::vector<std::array<std::array<Ref<Node>, 2>, 2>> _wordsObjects;
    std::array<PictureRef, 2> _letterSprites;
    AudioClipRef _letterIntroAudioClip, _letterAudioClip, _spinAudioClip, _postIntroAudioClip;
    std::vector<AudioClipRef> _vowelsAudioClip, _syllablesAudioClips, _wordsAudioClips;
    Ref<AudioSource> _audSrc;
    std::array<Ref<RichText>, 2> _texts;
    Ref<Button> _toggleButton, _prevButton, _replayButton, _nextButton, _toActivityButton;
    std::vector<Ref<Button>> _objectsButtons;
    Color _normal = colors::kBlack;
    Color _highlight{1, 0.6f, 0, 1};
    RoutineHandle _animationCoroutine, _subAnimateCoroutine, _scaleSyllableCoroutune;
    std::vector<Ref<Node>> _queued;
    std::vector<std::pair<float, float>> _queuedFades;
    std::vector<RoutineHandle> _animationCoroutines;
    Ref<IScrollList> _scroll;
    bool _ready = false;
    bool _settingUp = false;
    bool _animating = false;
    bool _ended = false;
};

}  // namespace quimbor
