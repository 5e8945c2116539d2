/*
 * Runs the introduction of a letter: the letter, then for each vowel its syllable, word and
 * picture, faded in and spoken in turn, after which the child may spin the ring herself. SetUp
 * must finish first; then SetLetter, SetVowels and SetWords are called in that order, as each uses
 * what the one before stored, and Animate or Animate2 plays it. Two values choose what shows:
 * _currentIndex, set by the ring's snap, picks the vowel with its word, and _currentType picks
 * cursive or print.
 */
#include "templates/letters/spinner_intro.h"

#include "core/addressable_extensions.h"
#include "core/utils.h"
#include "engine/assets/prefab_load.h"
#include "engine/input/button.h"
#include "engine/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/text/rich_text.h"
#include "support/unicode.h"
#include "widgets/scroll_list.h"

namespace quimbor {

QUIMBOR_COMPONENT(SpinnerIntro);

namespace {

// The share of the gap closed in a second, for fades and scaling: a frame of 0.02 seconds closes a
// tenth of what is left.
constexpr float kFadeFactor = 5;
const Vec3 kLetterAside{-500, 0, 0};

template <class T>
std::shared_ptr<const T> Load(const std::string& path) {
    return AddressableExtensions::ResourcesLoadAddressable<T>(path);
}

// "ñ" has folders and files of its own name.
std::string Small(const std::string& letter) {
    const std::string lower = ToLower(letter);
    return lower == "ñ" ? "nh" : lower;
}

std::string Folder(const std::string& letter) {
    return ToLower(letter) == "ñ" ? "NH/" : ToUpper(letter) + "/";
}

// SetWords uses the result both as the prefab's file name and as the node's name. Working on whole
// characters lets a first letter of several bytes be raised too.
std::string Capitalised(const std::string& word) {
    std::u32string letters = ToUtf32(Utils::NormalizeString(word));
    if (!letters.empty()) letters[0] = ToUpper(letters[0]);
    return ToUtf8(letters);
}

}  // namespace

void SpinnerIntro::Declare(Schema& schema) {
    // These names must stay the same as those given to Aim in SetUp and SetWords.
    schema.Message("OnToggleButton", &SpinnerIntro::OnToggleButton);
    schema.Message("OnObjectButton", &SpinnerIntro::OnObjectButton);
}

void SpinnerIntro::OnEnable() {
    // SetUp waits several times before it is ready, so the second flag keeps another enable from
    // starting it twice.
    if (!_ready && !_settingUp) StartRoutine(SetUp());
}

void SpinnerIntro::OnDestroy() {
    if (_animating) {
        _animationCoroutine.Stop();
        _subAnimateCoroutine.Stop();
        for (const RoutineHandle& fade : _animationCoroutines) fade.Stop();
        _animationCoroutines.clear();
    }
    // Stopped in any case, as a tap on a picture can start it after the animation has ended.
    _scaleSyllableCoroutune.Stop();
}

Routine<> SpinnerIntro::SetUp() {
    _settingUp = true;
    _currentType = TYPE_CURSIVE;
    // The audio source may be put on the node after it is enabled.
    co_await Until([this] { return static_cast<bool>(node->TryGet<AudioSource>()); });
    _audSrc = node->Get<AudioSource>();
    _letterObject = node->Child("Letter");
    _letterRenderer = _letterObject->Get<Sprite>();
    const Ref<Node> ring = node->Child("RotatoryOptions");
    _scroll = ring->Get<IScrollList>();
    _scroll->OnDragStartCallback = [](Ref<Node>) {};
    _scroll->OnTapCallback = [](Ref<Node>) {};
    // Only the snap chooses a vowel; drags and taps are given empty callbacks.
    _scroll->OnSnapCallback = [this](Ref<Node> element) { OnSnap(element); };
    _vowelRenderers = ring->GetAllInTree<Sprite>();
    _vowelObjects.clear();
    // Kept in the same order as the renderers, because both are read by the same index.
    for (const Ref<Sprite>& vowel : _vowelRenderers) _vowelObjects.push_back(vowel->node);
    _arrows = {node->Child("Arrow00"), node->Child("Arrow01")};
    _styleToggle = node->Child("StyleToggle");
    _toggleButton = _styleToggle->Get<Button>();
    Aim(_toggleButton, "OnToggleButton", node);
    _toggleButton->SetEnabled(false);
    // Cursive comes before print, as in the sprite lists that _currentType indexes.
    _texts = {_styleToggle->Child("CursiveStyle")->Get<RichText>(), _styleToggle->Child("PrintStyle")->Get<RichText>()};

    co_await MakeButton("PrevButton", "Prefabs/Tales/NextButton", {0, 0}, true, false);
    co_await MakeButton("ReplayButton", "Prefabs/Tales/ReplayButton", {0.1f, 0}, false, false);
    co_await MakeButton("NextButton", "Prefabs/Tales/NextButton", {0.2f, 0}, false, false);
    co_await MakeButton("ToActivityButton", "Prefabs/Tales/NextButton", {1, 0}, false, true);
    _postIntroAudioClip = Load<AudioClip>("Sounds/SpinnerIntro/quibPostIntroAnim");
    _spinAudioClip = Load<AudioClip>("Sounds/Generals/spin-tick");
    _settingUp = false;
    // Set last, when the four buttons exist and their members can be used.
    _ready = true;
}

// A navigation button on the bottom edge of the view; "PrevButton" is the next button turned round.
Routine<> SpinnerIntro::MakeButton(std::string name, std::string prefab, Vec2 viewport, bool turned, bool fromRight) {
    const PrefabRef made = co_await PrefabLoad(AddressableExtensions::FilenameToLower(prefab));
    const Ref<Node> button = made->Instantiate(node);
    button->name = name;
    const Ref<Sprite> sprite = button->Get<Sprite>();
    if (turned) sprite->SetImage("Sprites/Kit/button_back");
    const Vec3 half = sprite->WorldBounds().Extents();
    const Vec3 corner = Camera::Main()->ViewportToWorld(viewport);
    // Set in from the edge by half the button's width and 10 units more: with a half width of 30,
    // a left corner at -400 gives -360, and a right corner at 400 gives 360.
    const float x = fromRight ? corner.x - half.x - 10 : corner.x + half.x + 10;
    button->SetPosition({x, corner.y + half.y + 10, button->Position().z});
    sprite->visible = true;
    Ref<Button> pressed = button->Get<Button>();
    pressed->SetEnabled(false);
    // The name decides which member keeps the button, so it must be one of these four.
    if (name == "PrevButton") _prevButton = pressed;
    if (name == "ReplayButton") _replayButton = pressed;
    if (name == "NextButton") _nextButton = pressed;
    if (name == "ToActivityButton") _toActivityButton = pressed;
    // The button starts clear and disabled; VisibleButton changes both together.
    Utils::AlphaGameObjectAndChildsTo(button, 0);
}

// Comes before SetVowels and SetWords, which build their paths from the letter stored here.
void SpinnerIntro::SetLetter(const std::string& letter) {
    _letter = letter;
    _texts[0]->text = Utils::SetCharacterUndercore(letter);
    _texts[1]->text = letter;
    _letterSprites = {Load<Picture>("Sprites/SpinnerIntro/Letters/Cursive/" + Small(letter)),
                      Load<Picture>("Sprites/SpinnerIntro/Letters/Print/" + Small(letter))};
    // "m" gives the folder "M" and "ñ" the folder "NH".
    const std::string folder = "Sounds/SpinnerIntro/Letters/" + ToUpper(Small(letter)) + "/";
    _letterAudioClip = Load<AudioClip>(folder + Utils::NormalizeString(letter));
    _letterIntroAudioClip = Load<AudioClip>(folder + Utils::NormalizeString(letter) + "_intro");
    UpdateLetterSprite();
    UpdateToggleButtonTextColor();
}

void SpinnerIntro::SetVowels(const Strings& vowels) {
    _vowels = vowels;
    _vowelSprites = {};
    _vowelsAudioClip.clear();
    _syllablesAudioClips.clear();
    // Pictures are loaded for no more vowels than the ring has sprites, while the clips below are
    // loaded for every vowel given.
    for (size_t i = 0; i < std::min(vowels.size(), _vowelRenderers.size()); ++i) {
        _vowelSprites[0].push_back(Load<Picture>("Sprites/SpinnerIntro/Vowels/Cursive/" + ToLower(vowels.at(i))));
        _vowelSprites[1].push_back(Load<Picture>("Sprites/SpinnerIntro/Vowels/Print/" + ToLower(vowels.at(i))));
    }
    for (const std::string& vowel : vowels) {
        _vowelsAudioClip.push_back(Load<AudioClip>("Sounds/SpinnerIntro/Vowels/" + vowel));
        // For "m" and "a" this is "Sounds/SpinnerIntro/Letters/M/ma".
        _syllablesAudioClips.push_back(
            Load<AudioClip>("Sounds/SpinnerIntro/Letters/" + Folder(_letter) + _letter + vowel));
    }
    UpdateVowelsSprites();
}

void SpinnerIntro::SetWords(const Strings& words, const std::vector<float>& delays) {
    _wordDelays = delays;
    _words = words;
    _wordsAudioClips.clear();
    // Goes by the vowels, one word to each, so there must be at least as many words as vowels.
    for (size_t i = 0; i < _vowels.size(); ++i) {
        _wordsAudioClips.push_back(
            Load<AudioClip>("Sounds/SpinnerIntro/Letters/" + Folder(_letter) + Utils::NormalizeString(words.at(i))));
    }
    _wordsObjects.clear();
    for (const std::string& word : words) {
        const auto prefab = Load<Prefab>("Prefabs/SpinnerIntro/" + Folder(_letter) + Capitalised(word));
        const Ref<Node> made = prefab->Instantiate(node);
        // The second loop finds the node again by this name.
        made->name = Capitalised(word);
        // Read by word, then style, then part: part 0 is the syllable and part 1 the word.
        _wordsObjects.push_back({{{made->Child("Cursive/Cursive00"), made->Child("Cursive/Cursive01")},
                                  {made->Child("Print/Print00"), made->Child("Print/Print01")}}});
    }
    UpdateWordSprites();
    _objectsButtons.clear();
    _objectsRenderers.clear();
    for (const std::string& word : words) {
        const Ref<Node> made = node->Child(Capitalised(word));
        _objectsButtons.push_back(made->Get<Button>());
        Aim(_objectsButtons.back(), "OnObjectButton", node);
        _objectsRenderers.push_back(made->Child("Object")->Get<Sprite>());
    }
    UpdateObjectSprite();
}

void SpinnerIntro::CenterLetter() {
    _letterObject->SetPosition({0, 0, 0});
}

void SpinnerIntro::Animate() {
    _animationCoroutine = StartRoutine(AnimateRoutine());
}

// The shorter introduction, with the caller's own clips: one after the letter has faded in, the
// other when the ring is let go.
void SpinnerIntro::Animate2(AudioClipRef intro, AudioClipRef outro) {
    _animationCoroutine = StartRoutine(Animate2Routine(std::move(intro), std::move(outro)));
}

void SpinnerIntro::StopAnimation() {
    StopAllRoutines();
    if (_animating) _animationCoroutines.clear();
    // A set-up under way is stopped too; with the flag cleared, the next enable can start it
    // again.
    _settingUp = false;
}

void SpinnerIntro::SnapToElement(int index) {
    // With five vowels, 7 becomes 4 and -1 becomes 0. There must be at least one vowel, or the
    // upper bound would lie below the lower.
    _scroll->SnapToElement(std::clamp(index, 0, static_cast<int>(_vowels.size()) - 1));
}

void SpinnerIntro::NextElement() {
    _scroll->NextElement();
}

void SpinnerIntro::SpinVowels() {
    // The push is drawn by chance, so the vowel it stops at can't be foreseen; OnSnap then takes
    // it up.
    _scroll->AddSpeed({Random::Range(25.0f, 50.0f), Random::Range(45.0f, 50.0f)});
}

void SpinnerIntro::ScaleSyllable() {
    // The delay counts from this call, which is why callers start the word's clip right after it.
    // Each word needs its entry in the delays.
    _scaleSyllableCoroutune = StartRoutine(ScaleSyllableRoutine(_wordDelays.at(_currentIndex)));
}

float SpinnerIntro::PlayCurrentAudioClip() {
    // Callers wait for the returned number as seconds before they go on.
    return _audSrc->Play();
}

float SpinnerIntro::PlayCurrentAudioClip(AudioClipRef clip) {
    _audSrc->clip = std::move(clip);
    return PlayCurrentAudioClip();
}

Routine<> SpinnerIntro::AnimateRoutine() {
    _animating = true;
    _ended = false;
    VisibleNavegationButtons(false);
    VisibleToActivityButton(true);
    _subAnimateCoroutine = StartRoutine(FadeGameObject(_letterObject, 0, 1));
    // The letter's clip sets the wait; the fade runs beside it.
    co_await Seconds(PlayLetterIntro());
    _subAnimateCoroutine = StartRoutine(MoveLetterToPosition());
    co_await _subAnimateCoroutine;
    co_await Seconds(2);
    const int count = static_cast<int>(_vowels.size());
    for (int i = 0; i < count; ++i) {
        co_await VowelIn(i, true);
        if (i == count - 1) {
            VisibleAllVowels(true);
            VisibleToggleOption(true);
            // Until this is set, OnSnap changes the vowel without the tick.
            spinSFX = true;
            SpinVowels();
            if (_postIntroAudioClip) PlayPostIntroAnim();
        }
    }
    EnableObjectButton(true);
    VisibleReplayButton(true);
    _animating = false;
    // From here on OnSnap enables the picture of whichever vowel comes to the front.
    _ended = true;
}

Routine<> SpinnerIntro::Animate2Routine(AudioClipRef intro, AudioClipRef outro) {
    _ended = false;
    CenterLetter();
    _subAnimateCoroutine = StartRoutine(FadeGameObject(_letterObject, 0, 1));
    // Waited for here, so the clip starts only once the letter is fully shown.
    co_await _subAnimateCoroutine;
    co_await Seconds(PlayCurrentAudioClip(intro));
    _subAnimateCoroutine = StartRoutine(FadeGameObject(_letterObject, 1, 0));
    co_await _subAnimateCoroutine;
    const int count = static_cast<int>(_vowels.size());
    for (int i = 0; i < count; ++i) {
        co_await VowelIn(i, false);
        if (i == count - 1) {
            VisibleAllVowels(true);
            VisibleToggleOption(true);
            spinSFX = true;
            SpinVowels();
            PlayCurrentAudioClip(outro);
        }
    }
    EnableObjectButton(true);
    VisibleReplayButton(true);
    VisiblePrevButton(true);
    _ended = true;
}

// One vowel: the vowel, then its syllable, then its word and picture, each spoken as it comes; the full animation
// names the letter first and points at the vowel from it.
Routine<> SpinnerIntro::VowelIn(int index, bool withLetter) {
    // The ring's place chooses the vowel; the index passed in only tells whether this is the last
    // turn.
    const int c = _currentIndex;
    const Ref<Node> vowel = _vowelObjects.at(c);
    if (withLetter) {
        QueueFades({_arrows[0], vowel, _arrows[1], CurrentSyllable(), CurrentWord(), _objectsRenderers.at(c)->node}, 0,
                   1);
        co_await Seconds(PlayLetter());
        co_await RunQueued(0);
        co_await RunQueued(1);
    } else {
        QueueFades({vowel, _arrows[1], CurrentSyllable(), CurrentWord(), _objectsRenderers.at(c)->node}, 0, 1);
        co_await RunQueued(0);
    }
    // The place of the second arrow in the queue: 2 behind the first arrow and the vowel, 1 behind
    // the vowel alone. The syllable, word and picture follow it in that order.
    const size_t first = withLetter ? 2 : 1;
    co_await Seconds(PlayCurrentVowel());
    co_await RunQueued(first);
    co_await RunQueued(first + 1);
    co_await Seconds(PlayCurrentSyllable());
    // The word and the picture come in together, so neither is waited for.
    StartRoutine(_animationCoroutines.at(first + 2));
    StartRoutine(_animationCoroutines.at(first + 3));
    co_await Seconds(1);
    ScaleSyllable();
    PlayCurrentWord();
    co_await Seconds(2);
    // The last vowel keeps its syllable, word and picture on show for the spin that follows.
    if (index == static_cast<int>(_vowels.size()) - 1) co_return;
    if (withLetter) {
        QueueFades({vowel, CurrentSyllable(), _arrows[0], _arrows[1]}, 1, 0);
    } else {
        QueueFades({vowel, CurrentSyllable(), _arrows[1]}, 1, 0);
    }
    // All fades but the last are started together and the last is waited for. Of four, 0 to 2
    // start here and 3 holds up the turn; as they run alike, they end at about the same time.
    for (size_t fade = 0; fade + 1 < _animationCoroutines.size(); ++fade) StartRoutine(_animationCoroutines.at(fade));
    co_await _animationCoroutines.back();
    NextElement();
    // The word and the picture were not in the fade out. They are hidden at once, so that the next
    // turn can bring them in from nothing.
    AllWordsVisible(false);
    AllWordObjectsVisible(false);
    AllObjectsButtonsEnable(false);
}

void SpinnerIntro::QueueFades(const std::vector<Ref<Node>>& objects, float from, float to) {
    // The old queue goes, so places count from 0 in the order of the objects given.
    _animationCoroutines.clear();
    for (const Ref<Node>& object : objects) _animationCoroutines.push_back(FadeGameObject(object, from, to));
}

Routine<> SpinnerIntro::RunQueued(size_t index) {
    co_await _animationCoroutines.at(index);
}

Routine<> SpinnerIntro::FadeGameObject(Ref<Node> object, float from, float to) {
    float alpha = from;
    // Gathered once at the start; parts added during the fade are not touched.
    const auto sprites = object->GetAllInTree<Sprite>();
    const auto texts = object->GetAllInTree<RichText>();
    const auto apply = [&](float value) {
        for (const Ref<Sprite>& sprite : sprites) sprite->color = sprite->color.WithAlpha(value);
        for (const Ref<RichText>& text : texts) text->color.a = value;
    };
    for (bool first = true;; first = false) {
        if (!first) co_await NextFrame();
        // The first pass skips this test, so even a fade between equal values is applied once. The
        // value slows as it nears its end and wouldn't quite reach it, so the loop stops within
        // 0.1.
        if (!first && std::abs(alpha - to) <= 0.1f) break;
        // From 0 to 1 with frames of 0.02 seconds it goes 0.1, 0.19, 0.271 and so on, about 22
        // steps. The clamp keeps a frame longer than 0.2 seconds from overshooting.
        alpha += (to - alpha) * std::clamp(Time::Delta() * kFadeFactor, 0.0f, 1.0f);
        apply(alpha);
    }
    apply(to);
}

Routine<> SpinnerIntro::MoveLetterToPosition() {
    // The speed comes from the distance, so the trip takes about 0.75 seconds from anywhere: 500
    // units away gives about 667 a second.
    const float speed = glm::distance(_letterObject->localPosition, kLetterAside) / 0.75f;
    while (glm::distance(_letterObject->localPosition, kLetterAside) > 0.1f) {
        const Vec3 position = _letterObject->localPosition;
        // The step is cut to the distance left, so a long frame lands on the spot and not past it.
        const float step = std::min(speed * Time::Delta(), glm::distance(position, kLetterAside));
        _letterObject->localPosition = position + glm::normalize(kLetterAside - position) * step;
        co_await NextFrame();
    }
}

Routine<> SpinnerIntro::ScaleSyllableRoutine(float delay) {
    co_await Seconds(delay);
    // Taken after the delay, so it is the syllable current by then, and kept to the end even if
    // the ring moves on.
    const Ref<Node> syllable = CurrentSyllable();
    syllable->localScale = {1.5f, 1.5f, 1};
    const Vec3 rest{1, 1, 1};
    for (bool first = true;; first = false) {
        if (!first) co_await NextFrame();
        if (!first && glm::distance(syllable->localScale, rest) <= 0.1f) break;
        syllable->localScale += (rest - syllable->localScale) * std::clamp(Time::Delta() * kFadeFactor, 0.0f, 1.0f);
    }
    // Removes the last small difference at which the loop stopped.
    syllable->localScale = rest;
}

void SpinnerIntro::OnSnap(Ref<Node> element) {
    const auto& elements = _scroll->elements();
    // The element must be one of the ring's, as a missing one would give the count, one past the
    // last index. Words, pictures and clips are all read by this index.
    _currentIndex = static_cast<int>(std::ranges::find(elements, element) - elements.begin());
    UpdateWordSprites();
    UpdateObjectSprite();
    if (spinSFX) _audSrc->PlayOneShot(_spinAudioClip);
    // Once the introduction has ended, the picture in front is the one that speaks.
    if (_ended) EnableObjectButton(true);
}

// The picture has no cursive or print form, so it is left alone.
void SpinnerIntro::OnToggleButton() {
    _currentType = _currentType == TYPE_CURSIVE ? TYPE_PRINT : TYPE_CURSIVE;
    UpdateLetterSprite();
    UpdateVowelsSprites();
    UpdateWordSprites();
    UpdateToggleButtonTextColor();
}

void SpinnerIntro::OnObjectButton() {
    ScaleSyllable();
    PlayCurrentWord();
}

void SpinnerIntro::UpdateLetterSprite() {
    _letterRenderer->SetPicture(_letterSprites.at(_currentType));
}

void SpinnerIntro::UpdateVowelsSprites() {
    const auto& sprites = _vowelSprites.at(_currentType);
    // Stops at the shorter list, so vowels without a picture keep the one they have.
    for (size_t i = 0; i < std::min(sprites.size(), _vowelRenderers.size()); ++i) {
        _vowelRenderers.at(i)->SetPicture(sprites.at(i));
    }
}

void SpinnerIntro::UpdateWordSprites() {
    AllWordsVisible(false);
    // A snap may come before SetWords has made any words.
    if (_wordsObjects.empty()) return;
    for (int style : {TYPE_CURSIVE, TYPE_PRINT}) {
        for (const Ref<Node>& part : _wordsObjects.at(_currentIndex).at(style)) {
            // Both styles of the word are set, the chosen one to full and the other to clear, as
            // they are separate nodes.
            Utils::AlphaGameObjectAndChildsTo(part, style == _currentType ? 1 : 0);
        }
    }
}

void SpinnerIntro::UpdateObjectSprite() {
    AllWordObjectsVisible(false);
    // With the others cleared above, just the current word's picture is left showing.
    if (!_objectsRenderers.empty()) Utils::AlphaGameObjectAndChildsTo(_objectsRenderers.at(_currentIndex)->node, 1);
}

void SpinnerIntro::UpdateToggleButtonTextColor() {
    if (_currentType != TYPE_CURSIVE && _currentType != TYPE_PRINT) return;
    _texts[0]->color = _currentType == TYPE_CURSIVE ? _highlight : _normal;
    _texts[1]->color = _currentType == TYPE_PRINT ? _highlight : _normal;
}

Ref<Node> SpinnerIntro::CurrentSyllable() const {
    return _wordsObjects.at(_currentIndex).at(_currentType).at(0);
}

Ref<Node> SpinnerIntro::CurrentWord() const {
    return _wordsObjects.at(_currentIndex).at(_currentType).at(1);
}

void SpinnerIntro::VisibleIntro(bool visible) {
    // Sets the whole tree alike: showing it also brings up words and buttons that were hidden one
    // by one, and doesn't change which buttons can be pressed.
    Utils::AlphaGameObjectAndChildsTo(node, visible ? 1 : 0);
}

void SpinnerIntro::VisibleLetter(bool visible) {
    Utils::AlphaGameObjectAndChildsTo(_letterObject, visible ? 1 : 0);
}

void SpinnerIntro::VisibleAllVowels(bool visible) {
    Utils::AlphaGameObjectAndChildsTo(_scroll->node, visible ? 1 : 0);
}

void SpinnerIntro::VisibleCurrentVowel(bool visible) {
    Utils::AlphaGameObjectAndChildsTo(_vowelObjects.at(_currentIndex), visible ? 1 : 0);
}

void SpinnerIntro::VisibleVowel(int, bool visible) {
    VisibleCurrentVowel(visible);
}

void SpinnerIntro::VisibleSyllable(bool visible) {
    Utils::AlphaGameObjectAndChildsTo(CurrentSyllable(), visible ? 1 : 0);
}

void SpinnerIntro::VisibleWord(bool visible) {
    Utils::AlphaGameObjectAndChildsTo(CurrentWord(), visible ? 1 : 0);
}

void SpinnerIntro::VisibleObject(bool visible) {
    const Ref<Sprite> picture = _objectsRenderers.at(_currentIndex);
    Utils::AlphaGameObjectAndChildsTo(picture->node, visible ? 1 : 0);
    // The button follows the alpha just written, so a hidden picture can't be pressed.
    EnableObjectButton(picture->color.a == 1);
}

void SpinnerIntro::EnableObjectButton(bool enable) {
    // Clearing all first leaves at most one picture enabled, that of the current vowel.
    AllObjectsButtonsEnable(false);
    _objectsButtons.at(_currentIndex)->SetEnabled(enable);
}

void SpinnerIntro::AllObjectsButtonsEnable(bool enable) {
    for (const Ref<Button>& button : _objectsButtons) button->SetEnabled(enable);
}

void SpinnerIntro::AllWordsVisible(bool visible) {
    for (const auto& word : _wordsObjects) {
        for (const auto& style : word) {
            // Covers both styles, so showing all puts cursive and print up together;
            // UpdateWordSprites picks one again.
            for (const Ref<Node>& part : style) Utils::AlphaGameObjectAndChildsTo(part, visible ? 1 : 0);
        }
    }
}

void SpinnerIntro::AllWordObjectsVisible(bool visible) {
    for (const Ref<Sprite>& picture : _objectsRenderers)
        Utils::AlphaGameObjectAndChildsTo(picture->node, visible ? 1 : 0);
}

void SpinnerIntro::VisibleArrows(bool visible) {
    for (const Ref<Node>& arrow : _arrows) Utils::AlphaGameObjectAndChildsTo(arrow, visible ? 1 : 0);
}

void SpinnerIntro::VisibleArrow(int index, bool visible) {
    Utils::AlphaGameObjectAndChildsTo(_arrows.at(index), visible ? 1 : 0);
}

void SpinnerIntro::VisibleToggleOption(bool visible) {
    Utils::AlphaGameObjectAndChildsTo(_styleToggle, visible ? 1 : 0);
    // Shown and enabled together, so the toggle can't be pressed while it is clear.
    _toggleButton->SetEnabled(visible);
}

// The button to the activity isn't among these; AnimateRoutine shows it by itself while these are
// hidden.
void SpinnerIntro::VisibleNavegationButtons(bool visible) {
    VisiblePrevButton(visible);
    VisibleReplayButton(visible);
    VisibleNextButton(visible);
}

void SpinnerIntro::VisibleButton(Ref<Button> button, bool visible) {
    Utils::AlphaGameObjectAndChildsTo(button->node, visible ? 1 : 0);
    button->SetEnabled(visible);
}

// The press sends this message to the target, which must have declared it under the same name.
void SpinnerIntro::Aim(Ref<Button> button, const std::string& messageName, Ref<Node> target) {
    button->message = messageName;
    button->target = target;
}

}  // namespace quimbor
