/*
 * Plays a listening game over eight word pairs that differ only in r or rr: a word is dictated and
 * the child taps one of two picture cards. Loading shuffles the pair indexes, and SetupWords lays
 * out the pair at _progress, says its word and then opens the taps. CheckWord closes them again
 * and goes to Correct or Wrong, both of which lead on through NextOrFinish. A two-part spinner
 * intro, driven by its own buttons, can also lead into the turns, and _turnsStarted keeps them
 * from being started twice.
 */
#include "worlds/world05/road03/a09_tell_r_from_rr.h"

#include "core/addressable_extensions.h"
#include "core/utils/collections.h"
#include "engine/assets/prefab_load.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "templates/letters/spinner_intro.h"
#include "templates/letters/spinner_intro_r.h"

namespace quimbor {

namespace {

// The dictated word has to equal r or rr letter for letter, because it is compared with the
// picture names and also serves as the clip key.
struct Pair {
    std::string r, rr, said;
};

// The soft r on the left, the strong one on the right; the first four pairs dictate the strong word.
const std::array<Pair, 8> kPairs = {{
    {"careta", "carreta", "carreta"},
    {"caro", "carro", "carro"},
    {"cero", "cerro", "cerro"},
    {"chorito", "chorrito", "chorrito"},
    {"coro", "corro", "coro"},
    {"fiero", "fierro", "fiero"},
    {"para", "parra", "para"},
    {"perita", "perrita", "perita"},
}};

constexpr auto kIntroPrefab = "Prefabs/SpinnerIntro/spinnerIntro";
constexpr auto kIntroRPrefab = "Prefabs/SpinnerIntro/spinnerIntroR";
constexpr auto kIntroPartII = "Sounds/SpinnerIntro/Letters/R/r_introII";
constexpr auto kOutroPartII = "Sounds/SpinnerIntro/Letters/R/r_outroII";
constexpr Color kMarked = Color::Hex(0xFF0000);

AudioClipRef LoadClipAt(const std::string& path) {
    return AddressableExtensions::ResourcesLoadAddressable<AudioClip>(path);
}

}  // namespace

RPW05R03A09::RPW05R03A09() {
    SetOpening("instruccion", "instruccion", "Toca el dibujo que te dicto.");
    // Index k stands for the same pair in all three tables, which is what lets one shuffled index
    // pick both words and the clip.
    for (int k = 0; k < static_cast<int>(kPairs.size()); ++k) {
        _rWords[k] = kPairs.at(k).r;
        _rrWords[k] = kPairs.at(k).rr;
        _audioKeyProxy[k] = kPairs.at(k).said;
    }
    carreta = audiosPath + "carreta";
    carro = audiosPath + "carro";
    cerro = audiosPath + "cerro";
    chorrito = audiosPath + "chorrito";
    coro = audiosPath + "coro";
    fiero = audiosPath + "fiero";
    para = audiosPath + "para";
    perita = audiosPath + "perita";
    genialCongrats = audiosPath + "genialCongrats";
    // These are the eight dictated words of kPairs. SetupWords looks its clip up by that word, so
    // a newly dictated word must be added here too.
    AddClipsByName({"carreta", "carro", "cerro", "chorrito", "coro", "fiero", "para", "perita"});
    AddClips({{"genial", "genialCongrats"}});
}

void W05R03A09::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("soundButtonEnabled", _soundButtonEnabled);
    schema.Message("CheckWord", &W05R03A09::CheckWord);
    schema.Message("OnPlayAudioButton", &W05R03A09::OnPlayAudioButton);
    // These four names are repeated as strings in AimIntroButtons, and the two places must agree.
    schema.Message("OnSpinnerIntroPrevButton", &W05R03A09::OnSpinnerIntroPrevButton);
    schema.Message("OnSpinnerIntroReplayButton", &W05R03A09::OnSpinnerIntroReplayButton);
    schema.Message("OnSpinnerIntroNextButton", &W05R03A09::OnSpinnerIntroNextButton);
    schema.Message("OnSpinnerIntroToActivityButton", &W05R03A09::OnSpinnerIntroToActivityButton);
}

void W05R03A09::OnCreate() {
    IBaseGameLogic::OnCreate();
    _progress = 0;
    _progressLimit = static_cast<int>(kPairs.size());
}

Routine<> W05R03A09::LoadGameObjectsScripts() {
    const RPW05R03A09& table = Table();
    _rWords = table._rWords;
    _rrWords = table._rrWords;
    _audioKeys = table._audioKeyProxy;
    // The indexes are written out by hand, so they must be kept in step with the size of kPairs,
    // which sets _progressLimit.
    _wordIndexes = Utils::ShuffleList(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7});

    _leftWord = node->Child("LeftOption");
    _rightWord = node->Child("RightOption");
    _leftText = _leftWord->Child("Text")->Get<RichText>();
    _leftImage = _leftWord->Child("Image")->Get<Sprite>();
    _leftOutline = _leftWord->Child("SolutionOutline")->Get<Sprite>();
    _rightText = _rightWord->Child("Text")->Get<RichText>();
    _rightImage = _rightWord->Child("Image")->Get<Sprite>();
    _rightOutline = _rightWord->Child("SolutionOutline")->Get<Sprite>();
    for (const Ref<Renderer>& part : std::initializer_list<Ref<Renderer>>{_leftText, _leftImage, _leftOutline,
                                                                          _rightText, _rightImage, _rightOutline}) {
        part->visible = false;
    }
    // Nothing can be tapped, and no empty card shows, before the first word has been said.
    SetupWordRenderer(_leftWord, false);
    SetupWordRenderer(_rightWord, false);
    // Found before the SetupButtons call below, which reaches for this node when the sound button
    // is enabled.
    _soundWordButton = node->Child("SoundButton");
    _soundWordButton->SetActive(_soundButtonEnabled);
    SetupButtons(false);

    const Ref<Node> mascot = Instantiate(kMascotPrefab, node);
    mascot->name = "Quimbor";
    // Waits at y -1000 until QuibOutro brings it up to -240.
    mascot->SetPosition({0, -1000, -3});
    _quib = mascot->Get<QuimborHeadFront>();
    co_await Until([this] { return _quib->Ready(); });
    _quib->LoadBody("Scholar2");

    const PrefabRef intro = co_await PrefabLoad(kIntroPrefab);
    const Ref<Node> introNode = intro->Instantiate();
    introNode->name = "SpinnerIntro";
    // The component is waited for first and its ready state second, since the Get in between needs
    // it to be there.
    co_await Until([introNode] { return static_cast<bool>(introNode->TryGet<SpinnerIntro>()); });
    _spinnerIntro = introNode->Get<SpinnerIntro>();
    co_await Until([this] { return _spinnerIntro->ready(); });
    AimIntroButtons();

    const PrefabRef introR = co_await PrefabLoad(kIntroRPrefab);
    const Ref<Node> introRNode = introR->Instantiate();
    introRNode->name = "SpinnerIntroR";
    co_await Until([introRNode] { return static_cast<bool>(introRNode->TryGet<SpinnerIntroR>()); });
    _spinnerIntroR = introRNode->Get<SpinnerIntroR>();
    co_await Until([this] { return _spinnerIntroR->ready(); });

    _introPartII = LoadClipAt(kIntroPartII);
    _outroPartII = LoadClipAt(kOutroPartII);
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> W05R03A09::StartActivity() {
    co_await IBaseGameLogic::StartActivity();
    _spinnerIntro->node->SetActive(false);
    _spinnerIntroR->node->SetActive(false);
    co_await While([] { return static_cast<bool>(Scene::Find("LoadingScreen")); });
    co_await GiveInstruction();
    co_await Seconds(1);
    _menuBar->ShowInstructions(false);
    co_await Seconds(1);
    // The exchange returns the old value: whoever comes first, this routine or the intro's
    // activity button, gets false and starts the turns, and the other gets true and leaves.
    // Otherwise two runs of turns would share _progress.
    if (std::exchange(_turnsStarted, true)) co_return;
    NextTurn();
}

// Lays out one pair and opens it for tapping. With k = 4 the dictated "coro" is the left picture's
// name, so the left card is right and its outline is "coroOutline". With k = 0 "carreta" does not
// match "careta", so the right card is chosen.
Routine<> W05R03A09::SetupWords() {
    const int k = _wordIndexes.at(_progress);
    BeginTurn(2, 2);
    _leftText->text = _rWords.at(k);
    _leftImage->SetSprite(_rWords.at(k));
    _rightText->text = _rrWords.at(k);
    _rightImage->SetSprite(_rrWords.at(k));
    // The picture is judged by its name, so the dictated word decides the side.
    const bool leftIsRight = _leftImage->Name() == _audioKeys.at(k);
    _correctObject = leftIsRight ? _leftWord : _rightWord;
    _wrongObject = leftIsRight ? _rightWord : _leftWord;
    _correctOutline = leftIsRight ? _leftOutline : _rightOutline;
    _correctOutline->SetSprite((leftIsRight ? _rWords : _rrWords).at(k) + "Outline");
    SetupWordRenderer(_leftWord, true);
    SetupWordRenderer(_rightWord, true);
    // The cards are already in view while the word is said, but taps count only after the clip's
    // length has passed.
    co_await Seconds(PlayAudioClip(Clip(_audioKeys.at(k))));
    SetupButtons(true);
    OpenTurn();
}

void W05R03A09::CheckWord(Ref<Node> word) {
    // A message can still arrive while the options are shut, as during a replay of the word, and
    // is dropped here.
    if (!_optionsOpen) return;
    const std::string picture = word->Child("Image")->Get<Sprite>()->Name();
    SetupButtons(false);
    CloseTurn();
    StartRoutine(picture == DictatedWord() ? Correct() : Wrong());
}

void W05R03A09::OnPlayAudioButton() {
    if (!_optionsOpen) return;
    StartRoutine(SayWordAgain());
}

// The options stay shut while the word is repeated and open again after it. The turn itself is not
// closed, so hearing the word again is no answer.
Routine<> W05R03A09::SayWordAgain() {
    Utils::StopLiveAudios();
    SetupButtons(false);
    co_await Seconds(Play(DictatedWord()));
    SetupButtons(true);
}

Routine<> W05R03A09::Correct() {
    // Only the right card stays in view during the praise.
    SetupWordRenderer(_wrongObject, false);
    co_await Right();
    co_await Praise(1);
    co_await NextOrFinish();
}

// There is no second try: the word again, with the right picture pointed out.
Routine<> W05R03A09::Wrong() {
    co_await Miss(0.5f);
    co_await ShowAnswer();
    co_await Seconds(1.5f);
    co_await NextOrFinish();
}

// Blinks the right card seven times at 0.2 seconds each, 1.4 seconds in all. The word plays
// without being awaited, so it is heard during the blinking. Each round ends with the plain text
// and the outline hidden, which leaves the card as it was found.
Routine<> W05R03A09::ShowAnswer() {
    const Ref<RichText> text = _correctObject->Child("Text")->Get<RichText>();
    const std::string plain = text->text;
    const std::string marked = Utils::colorLetters(plain, "r", kMarked);
    Play(DictatedWord());
    for (int blink = 0; blink < 7; ++blink) {
        text->text = marked;
        _correctOutline->visible = true;
        co_await Seconds(0.1f);
        text->text = plain;
        _correctOutline->visible = false;
        co_await Seconds(0.1f);
    }
}

Routine<> W05R03A09::EndActivity() {
    // The mascot's farewell is kept for a full score, and it plays before the base class ends the
    // activity.
    if (Score() == Globals::maxScore && !Finished()) co_await QuibOutro();
    co_await IBaseGameLogic::EndActivity();
}

Routine<> W05R03A09::QuibOutro() {
    SetupWordRenderer(_leftWord, false);
    SetupWordRenderer(_rightWord, false);
    // The move is not awaited; the one second pause below matches its length, so the mascot speaks
    // once it has arrived.
    Tween::MoveTo(_quib->node, Vec3{0, -240, -3}, {.time = 1, .ease = Ease::InOutQuad});
    co_await Seconds(1);
    co_await Say(_quib, "genial");
    _quib->PlayHappyShut();
    co_await Seconds(1);
}

// Keeps _optionsOpen in step with the buttons. CheckWord and OnPlayAudioButton test that flag, so
// the buttons should be switched through here and not one by one.
void W05R03A09::SetupButtons(bool enabled) {
    _optionsOpen = enabled;
    _leftWord->Get<Button>()->SetEnabled(enabled);
    _rightWord->Get<Button>()->SetEnabled(enabled);
    if (_soundButtonEnabled) _soundWordButton->Get<Button>()->SetEnabled(enabled);
}

void W05R03A09::SetupWordRenderer(Ref<Node> wordObject, bool enabled) {
    wordObject->Get<Renderer>()->visible = enabled;
    for (const Ref<Node>& child : wordObject->Children()) {
        // Skipped because showing the outline with the rest of the card would give the answer
        // away. For the same reason this method never hides it, and ShowAnswer has to do so
        // itself.
        if (child->name == "SolutionOutline") continue;
        if (const Ref<Renderer> renderer = child->TryGet<Renderer>()) renderer->visible = enabled;
    }
}

void W05R03A09::AimIntroButtons() {
    _spinnerIntro->SetPrevButton("OnSpinnerIntroPrevButton", node);
    _spinnerIntro->SetReplayButton("OnSpinnerIntroReplayButton", node);
    _spinnerIntro->SetNextButton("OnSpinnerIntroNextButton", node);
    _spinnerIntro->SetToActivityButton("OnSpinnerIntroToActivityButton", node);
}

// The common starting point of both intro parts: sound and controls off, so that each part turns
// on only what it needs.
void W05R03A09::ResetIntro() {
    _spinnerIntro->spinSFX = false;
    _spinnerIntro->VisibleIntro(false);
    _spinnerIntro->VisibleNavegationButtons(false);
    _spinnerIntro->VisibleToggleOption(false);
}

// Sets the letter, vowels and words of part one. Part two sets only its words and leaves the
// letter and vowels as they are.
void W05R03A09::SetIntroSequenceI() {
    const RPW05R03A09& table = Table();
    ResetIntro();
    _spinnerIntro->SetLetter(table.introLetter);
    _spinnerIntro->SetVowels(table.introVowels);
    _spinnerIntro->SetWords(table.introWords, table.introWordsDelays);
    _spinnerIntro->SnapToElement(0);
    _spinnerIntro->VisibleSyllable(false);
    _spinnerIntro->VisibleWord(false);
    _spinnerIntro->VisibleObject(false);
    _spinnerIntro->CenterLetter();
    _spinnerIntroR->VisibleIntro(false);
}

void W05R03A09::SetIntroSequenceII() {
    const RPW05R03A09& table = Table();
    ResetIntro();
    AimIntroButtons();
    _spinnerIntro->SetWords(table.introWordsPartII, table.introWordsDelaysPartII);
    _spinnerIntro->SnapToElement(0);
    _spinnerIntro->VisibleSyllable(false);
    _spinnerIntro->VisibleWord(false);
    _spinnerIntro->VisibleObject(false);
    _spinnerIntro->CenterLetter();
    _spinnerIntroR->VisibleIntro(false);
}

Routine<> W05R03A09::SpinnerIntroSequenceII() {
    // Shown before the long wait, after ResetIntro has run, so the child can leave for the game
    // while the sequence is still playing.
    _spinnerIntro->VisibleToActivityButton(true);
    co_await _spinnerIntroR->StartSequence();
    co_await Seconds(1);
    _spinnerIntro->Animate2(_introPartII, _outroPartII);
}

void W05R03A09::OnSpinnerIntroPrevButton() {
    // Remembered for the replay button, which repeats part two when this is 1 and part one
    // otherwise.
    _introPart = 0;
    SetIntroSequenceI();
    _spinnerIntro->Animate();
}

void W05R03A09::OnSpinnerIntroNextButton() {
    _introPart = 1;
    SetIntroSequenceII();
    // The handle is kept so that the activity button can stop the sequence midway.
    _spinnerIntroCoroutine = StartRoutine(SpinnerIntroSequenceII());
}

void W05R03A09::OnSpinnerIntroReplayButton() {
    if (_introPart == 1) {
        SetIntroSequenceII();
        _spinnerIntroCoroutine = StartRoutine(SpinnerIntroSequenceII());
        return;
    }
    SetIntroSequenceI();
    _spinnerIntro->Animate();
}

void W05R03A09::OnSpinnerIntroToActivityButton() {
    // Stopped before the node is destroyed, because the sequence would otherwise go on to call
    // Animate2 on a spinner that is gone.
    std::exchange(_spinnerIntroCoroutine, {}).Stop();
    if (_spinnerIntro->animating()) _spinnerIntro->StopAnimation();
    Destroy(_spinnerIntro->node);
    Utils::RenderGameObjectAndChilds(node, true);
    // The outlines show only while a wrong tap points out the right picture.
    _leftOutline->visible = false;
    _rightOutline->visible = false;
    _menuBar->EnableQuibButton(true, true);
    // If the turns are already running, the button only closes the intro and brings the game back
    // into view.
    if (std::exchange(_turnsStarted, true)) return;
    NextTurn();
}

QUIMBOR_COMPONENT(W05R03A09);
QUIMBOR_SLOT(W05R03A09, RPW05R03A09);

}  // namespace quimbor
