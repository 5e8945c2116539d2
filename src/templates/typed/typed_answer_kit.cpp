/*
 * Runs the listening and typing turns of a poem with missing words. HandlePoemSingle reads the
 * poem aloud, and CheckBox takes one box from its first tap to the right word or the last miss. On
 * the way OpenKeyboard and FollowKeyboard carry the on-screen keyboard's text into the box, and
 * DisplayClue answers each miss with a stronger hint. The circle aid remembers which slots its
 * scattered letters took, so that the orderly hint can fade them out and back. The text helpers
 * count and compare letters in one composed form, and turn bracketed words into gaps.
 */
#include "templates/typed/typed_answer_kit.h"

#include <utility>

#include "activity_frame/attention.h"
#include "core/utils/pointer.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "support/unicode.h"

namespace quimbor::W07Aids {
namespace {

constexpr auto kGapColour = "<color=red>";
constexpr auto kColourEnd = "</color>";
// Behind the gap that the open box fills, so that a child who cannot read the text sees where her word goes.
constexpr auto kGapBeingFilled = "<mark=#FFC83DA0>";
constexpr auto kMarkEnd = "</mark>";
constexpr float kLetterGrowth = 0.35f;
constexpr float kCircleOpening = 0.5f;
constexpr float kFade = 0.5f;

TweenOptions Linear(float seconds) {
    return {.time = seconds, .ease = Ease::Linear};
}

// Plays a clip over whatever else is sounding, and waits for it.
Wait SayOver(const AudioClipRef& clip) {
    // Without a clip the wait is 0 seconds, so callers need not check for one.
    return Seconds(clip ? Globals::PlayClip(clip, true) : 0);
}

void Show(Ref<Collider> control, bool show) {
    if (control) control->node->SetActive(show);
}

}  // namespace

QUIMBOR_COMPONENT(InputTypingBoxWithSound);
QUIMBOR_COMPONENT(TypeYourAnswerCircleAid);

void InputTypingBoxWithSound::Declare(Schema& schema) {
    schema.Field("_SoundButton", _SoundButton);
    schema.Field("_Text", _Text);
    schema.Field("_DesiredString", _DesiredString);
    schema.Field("_AidAudio", _AidAudio);
    schema.Field("_FocusBox", _FocusBox);
    schema.Field("_CheckButton", _CheckButton);
    schema.Field("_Glow", _Glow);
}

void TypeYourAnswerCircleAid::Declare(Schema& schema) {
    schema.Field("_PossibleCharactersScattered", _PossibleCharactersScattered);
    schema.Field("_OrderlyHint", _OrderlyHint);
    schema.Field("_Circle", _Circle);
}

// Makes every slot a candidate again and forgets those in use. Without this, letters of an earlier
// word would keep their slots, and the next word would have fewer to draw from.
void TypeYourAnswerCircleAid::ClearAll() {
    if (_Circle) _Circle->localScale = {0, 0, 1};
    _InUse.clear();
    _Candidates = _PossibleCharactersScattered;
    if (_OrderlyHint) _OrderlyHint->text.clear();
    for (const Ref<RichText>& slot : _PossibleCharactersScattered) slot->text.clear();
}

Routine<> TypeYourAnswerCircleAid::DisplayScattered(std::string ToDisplay) {
    const Ref<Node> circle = _Circle;
    co_await Tween::Value(
        circle, 0, 1, [circle](float opening) { circle->localScale = {opening, opening, 1}; }, Linear(kCircleOpening));
    // Goes by code points, not bytes: "ñ" is two bytes in UTF-8 but must land in one slot.
    for (const char32_t letter : ToUtf32(ToDisplay)) {
        co_await AddLetterWithAnimation(ToUtf8(letter));
        co_await Seconds(0.5f);
    }
    co_await Seconds(1);
}

// Takes a random free slot out of the candidates, so that no two letters share one. When none is
// left, the letter is dropped, `Completed` is called at once and the tween returned is empty.
Tween TypeYourAnswerCircleAid::AddLetterWithAnimation(std::string ToAdd, std::function<void()> Completed) {
    if (_Candidates.empty()) {
        if (Completed) Completed();
        return {};
    }
    const auto k = _Candidates.begin() + Random::Range(0, static_cast<int>(_Candidates.size()));
    const Ref<RichText> slot = *k;
    _Candidates.erase(k);
    _InUse.push_back(slot);
    slot->node->localScale = {0, 0, 1};
    slot->text = std::move(ToAdd);
    TweenOptions growth = Linear(kLetterGrowth);
    growth.onComplete = std::move(Completed);
    return Tween::ScaleTo(slot->node, 1.0f, growth);
}

// Fades the scattered letters out, writes the word in order at a quarter of a second a letter
// (1.25 seconds for five), holds it for three seconds, then swaps the two back.
Routine<> TypeYourAnswerCircleAid::DisplayOrderly(std::string ToDisplay) {
    const int length = WCH::Length(ToDisplay);
    // A copy, so that the fades keep to these slots even if ClearAll empties `_InUse` meanwhile.
    const std::vector<Ref<RichText>> inUse = _InUse;
    const Ref<RichText> hint = _OrderlyHint;
    const auto fadeSlots = [inUse](float alpha) {
        for (const Ref<RichText>& slot : inUse) slot->alpha = alpha;
    };
    hint->alpha = 1;
    hint->text = std::move(ToDisplay);
    hint->maxVisibleCharacters = 0;
    co_await Tween::Value(_Circle, 1, 0, fadeSlots, Linear(kFade));
    co_await Tween::Value(
        _Circle, 0, 1, [hint, length](float shown) { hint->maxVisibleCharacters = static_cast<int>(length * shown); },
        Linear(length * 0.25f));
    // The cast above rounds down, so the full length is set here to be sure that the last letter
    // shows.
    hint->maxVisibleCharacters = length;
    co_await Seconds(3);
    co_await Tween::Value(
        _Circle, 0, 1,
        [hint, fadeSlots](float back) {
            hint->alpha = 1 - back;
            fadeSlots(back);
        },
        Linear(kFade));
}

Routine<> WCH::ShowSkippableInstructions(Ref<IMenuBar> MenuBar, AudioClipRef ClipToPlay, std::string Text,
                                         std::source_location where) {
    MenuBar->instructionSource = where;
    MenuBar->SetQuibText(std::move(Text));
    MenuBar->instruction = std::move(ClipToPlay);
    // Shared with the callback, which the menu bar may still hold after this routine has ended.
    auto cancelled = std::make_shared<bool>(false);
    // The wait is the time that the menu bar gives plus half a second, unless the callback raises
    // the flag first.
    float countdown = MenuBar->ShowInstructionsWithCallback([cancelled] { *cancelled = true; }) + 0.5f;
    while (countdown > 0 && !*cancelled) {
        countdown -= Time::Delta();
        co_await NextFrame();
    }
}

// Each turn of the outer loop is one reading. A tap on `ReplayOrPause` cuts the reading short, and
// a second one starts it again from the beginning; only `SkipButton` ends the routine, even after
// the poem has been read to its end. `Clip` is used without a check, so it must be set.
Routine<> WCH::HandlePoemSingle(Component& Caller, Ref<KaraokeStation> Karaoke, Ref<Collider> SkipButton,
                                Ref<AudioSource> Source, AudioClipRef Clip, Ref<Collider> ReplayOrPause,
                                Ref<IMenuBar> Menu) {
    Menu->LockQuibButton(true);
    Show(SkipButton, true);
    co_await Karaoke->LoadSubtitle("");
    bool done = false;
    while (!done) {
        float countdown = Clip->Length();
        Source->clip = Clip;
        RoutineHandle reading = Caller.StartRoutine(Karaoke->StartSubtitlingPerCharacter(Source, 0.5f, 1.0f));
        while (countdown > 0) {
            const bool skip = Tapped(SkipButton);
            if (skip || Tapped(ReplayOrPause)) {
                Karaoke->UndoColoring();
                countdown = 0;
                reading.Stop();
                Audio::StopAll();
                // After a skip nothing more is awaited; after a pause `done` stays false, and the
                // loop below waits for the next tap.
                done = skip;
            }
            countdown -= Time::Delta();
            co_await NextFrame();
        }
        // Lets a frame pass, so that the tap that stopped the reading is not taken as the one that
        // restarts it.
        co_await NextFrame();
        while (!done) {
            if (Tapped(ReplayOrPause)) break;
            if (Tapped(SkipButton)) done = true;
            co_await NextFrame();
        }
    }
    co_await NextFrame();
    Menu->LockQuibButton(false);
    Show(SkipButton, false);
}

// Returns once the word is right or the misses reach `kMostMisses`. Each frame handles the box or
// the replay first, then copies the keyboard, then looks for the answer button; a wrong answer
// brings a clue and an empty box.
Routine<> WCH::CheckBox(TypedAnswerActivity& Caller, Ref<InputTypingBoxWithSound> CurrentBox,
                        Ref<Collider> _QuimborsButton, Ref<TypeYourAnswerCircleAid> _AidCircleDisplay,
                        Ref<OnScreenKeyboard> _SoleInput, AudioClipRef _EsasNoSonLasLetrasPista,
                        AudioClipRef _TeDoyOtraPista, AudioClipRef _EstasSonLasLetras, AudioClipRef Clip,
                        Ref<Collider> ReplayOrPause, Ref<IMenuBar> Menu, SpecialCase specialCase) {
    InputTypingBoxWithSound& box = *CurrentBox;
    const Ref<RichText> text = box._Text;
    BeginBox(Caller);
    // True while the box follows the keyboard; FollowKeyboard turns it false when the keyboard has
    // been closed.
    bool keyboardHeld = false;
    const auto openKeyboard = [&] {
        OpenKeyboard(_SoleInput, box, {_QuimborsButton->node});
        keyboardHeld = true;
    };
    const auto dropKeyboard = [&] {
        _SoleInput->Close();
        keyboardHeld = false;
    };

    box.node->SetActive(true);
    Show(_QuimborsButton, true);
    _AidCircleDisplay->ClearAll();
    text->text.clear();
    // The third clue leaves this limit at the length of its word, which could cut off what is
    // typed here later.
    text->maxVisibleCharacters = std::numeric_limits<int>::max();
    // Closed before the glow starts, because the glow lasts only until the keyboard is open.
    dropKeyboard();
    Caller._state = IBaseGameLogic::GAME;
    // The keyboard comes only once the box is tapped: until then the box glows.
    Caller.StartRoutine(GlowUntil(box._Glow, Until([_SoleInput] { return _SoleInput->IsOpen(); })));

    while (true) {
        if (Tapped(box._FocusBox)) {
            Menu->ShowInstructions(false);
            // The loop stands still until the clip is over, so the keyboard opens only after the
            // child has heard the help.
            co_await SayOver(box._AidAudio);
            openKeyboard();
        } else if (Tapped(ReplayOrPause)) {
            Log::Info("Replaying!");
            // Without this frame, the tap that starts the replay could also be read below as the
            // one that stops it.
            co_await NextFrame();
            Menu->ShowInstructions(false);
            Menu->LockQuibButton(true);
            // The keyboard is not copied during the replay. FollowKeyboard takes its whole text
            // each time, so the box catches up afterwards.
            for (float countdown = Globals::PlayClip(Clip, true); countdown > 0;) {
                if (Tapped(box._FocusBox)) {
                    Menu->ShowInstructions(false);
                    co_await SayOver(box._AidAudio);
                    openKeyboard();
                    Audio::StopAll();
                    co_await NextFrame();
                    break;
                }
                if (Tapped(ReplayOrPause)) {
                    Audio::StopAll();
                    break;
                }
                countdown -= Time::Delta();
                co_await NextFrame();
            }
            Menu->LockQuibButton(false);
        }

        // Comes before the answer button is read, so that letters typed in this same frame are
        // judged too.
        if (keyboardHeld) keyboardHeld = FollowKeyboard(box, _SoleInput, specialCase);

        if (Tapped(box._SoundButton)) {
            Menu->ShowInstructions(false);
            Globals::PlayClip(box._AidAudio, true);
        }

        if (!Tapped(_QuimborsButton)) {
            co_await NextFrame();
            continue;
        }
        Menu->ShowInstructions(false);
        Show(_QuimborsButton, false);
        Menu->LockQuibButton(true);
        // From here the box no longer follows the keyboard, which leaves the third clue free to
        // write the word into it.
        dropKeyboard();
        if (Matches(text->text, box._DesiredString)) {
            Caller.ScoreTurn();
            _AidCircleDisplay->ClearAll();
            co_await Seconds(Caller.PlaySFXGood());
            Log::Info("Player passed");
            co_await SayOver(box._AidAudio);
            break;
        }
        Caller._state = IBaseGameLogic::ERROR;
        co_await Seconds(Caller.PlaySFXBad());
        // Counted before the misses are read, as their number chooses the clue.
        Caller.CountMiss();
        const int misses = Caller.TurnMisses();
        Caller._state = IBaseGameLogic::HINT;
        co_await DisplayClue(Caller, _AidCircleDisplay, CurrentBox, misses, _EsasNoSonLasLetrasPista, _TeDoyOtraPista,
                             _EstasSonLasLetras);
        // The turn ends here without ScoreTurn: the word is said once more and the box closes.
        if (misses >= kMostMisses) {
            co_await SayOver(box._AidAudio);
            break;
        }
        Show(_QuimborsButton, true);
        Menu->LockQuibButton(false);
        // OpenKeyboard starts from this text, so the next try begins empty, once the box is tapped
        // again.
        text->text.clear();
        Caller._state = IBaseGameLogic::GAME;
    }

    box.node->SetActive(false);
    Show(_QuimborsButton, false);
    Menu->LockQuibButton(false);
}

// The first miss scatters the word's letters in the circle, the second puts them in order, and the
// third writes the word into the box. The second fades the slots that the first filled, so no
// ClearAll may come between them. Any other count only waits a frame.
Routine<> WCH::DisplayClue(Component& Caller, Ref<TypeYourAnswerCircleAid> _AidCircleDisplay,
                           Ref<InputTypingBoxWithSound> CurrentBox, int MistakeCount,
                           AudioClipRef _EsasNoSonLasLetrasPista, AudioClipRef _TeDoyOtraPista,
                           AudioClipRef _EstasSonLasLetras) {
    const std::string& word = CurrentBox->_DesiredString;
    switch (MistakeCount) {
        case 1:
            _AidCircleDisplay->node->SetActive(true);
            co_await SayOver(_EsasNoSonLasLetrasPista);
            co_await Caller.StartRoutine(_AidCircleDisplay->DisplayScattered(word));
            break;
        case 2:
            co_await SayOver(_TeDoyOtraPista);
            co_await Caller.StartRoutine(_AidCircleDisplay->DisplayOrderly(word));
            break;
        case 3: {
            _AidCircleDisplay->ClearAll();
            co_await SayOver(_EstasSonLasLetras);
            const Ref<RichText> text = CurrentBox->_Text;
            text->text = word;
            text->maxVisibleCharacters = 0;
            // Counts letters, not bytes; a word of five takes 1.5 seconds.
            for (int shown = 1; shown <= Length(word); ++shown) {
                text->maxVisibleCharacters = shown;
                co_await Seconds(0.3f);
            }
            break;
        }
        default: co_await NextFrame();
    }
}

// A control that is null, hidden or disabled counts as not tapped, so optional ones can be passed
// as they are. Nothing counts while a modal is up or time stands still, which keeps taps on a
// dialog from reaching the game.
bool WCH::Tapped(Ref<Collider> control) {
    if (!control || !control->node->Active() || !control->Enabled()) return false;
    if (Input::Modal() || Time::scale == 0) return false;
    return Utils::InputTouched(control);
}

void WCH::OpenKeyboard(Ref<OnScreenKeyboard> keyboard, InputTypingBoxWithSound& box, std::vector<Ref<Node>> keepClear) {
    keepClear.push_back(box.node);
    // The limit is the desired word's length in letters, so no more can be typed than the answer
    // needs.
    keyboard->Open(box._Text->text, Length(box._DesiredString), keepClear);
}

// Returns false once the keyboard is closed, and the box then keeps its last text.
bool WCH::FollowKeyboard(InputTypingBoxWithSound& box, Ref<OnScreenKeyboard> keyboard, const SpecialCase& specialCase) {
    if (!keyboard->IsOpen()) return false;
    std::string& shown = box._Text->text;
    if (keyboard->Text() != shown) shown = keyboard->Text();
    // Lower case first, so that a special case sees capitals as it sees small letters.
    shown = Lower(shown);
    if (specialCase) {
        shown = specialCase(box);
        // Written back to the keyboard, or the next frame would copy its old text over the special
        // case's change.
        keyboard->SetText(shown);
    }
    return true;
}

// Swaps everything from `position` on for `accented` when the text is exactly `beginning`: with
// "cafe", 3 and "é", typing "cafe" gives "café". `beginning` must be in lower case, since it is
// compared with lowered text, and `position` counts bytes.
SpecialCase WCH::AccentWhenTyped(std::string beginning, int position, std::string accented) {
    return [beginning = std::move(beginning), position, accented = std::move(accented)](InputTypingBoxWithSound& box) {
        std::string& text = box._Text->text;
        // The beginning is plain letters, so a text that lower-cases to it byte for byte has them at the same places.
        const bool atTheVowel = text.size() == beginning.size() && std::cmp_less(position, text.size()) &&
                                text[position] == beginning[position] && Lower(text) == beginning;
        if (atTheVowel) text = text.substr(0, position) + accented;
        return text;
    };
}

// Composing first makes "n" with a combining tilde the same as a single "ñ", so both compare and
// count alike.
std::string WCH::Lower(std::string_view text) {
    return ToLower(Normalize(text, NormalForm::Composed));
}

// Capitals do not matter but accents do: "Café" matches "café", while "cafe" does not.
bool WCH::Matches(std::string_view typed, std::string_view desired) {
    return Lower(typed) == Lower(desired);
}

std::string WCH::Gap(std::string_view word, bool filled) {
    // One underscore for each letter, so "niño" leaves four although it has five bytes.
    const std::string inside = filled ? std::string(word) : std::string(Length(word), '_');
    return kGapColour + inside + kColourEnd;
}

// Gaps count from 0: those before `filled` show their word, that one is marked, and later ones
// stay blank. With `filled` 1, "[sol] y [mar]" shows "sol" and marks three underscores. A negative
// number marks none and shows none.
std::string WCH::Gapped(std::string_view text, int filled) {
    std::string gapped;
    int gap = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t open = text.find('[', at);
        const size_t close = open == std::string_view::npos ? open : text.find(']', open);
        // A bracket that is never closed makes no gap: the rest is copied as it stands.
        if (close == std::string_view::npos) {
            gapped += text.substr(at);
            break;
        }
        gapped += text.substr(at, open - at);
        // `shown` must be worked out first, because the second test moves `gap` on.
        const bool shown = gap < filled, beingFilled = gap++ == filled;
        const std::string word = Gap(text.substr(open + 1, close - open - 1), shown);
        gapped += beingFilled ? kGapBeingFilled + word + kMarkEnd : word;
        at = close + 1;
        // Keeps a blank gap apart from the punctuation after it: "[sol]." becomes "___ .", but
        // "sol." once filled.
        if (!shown && at < text.size() && std::string_view(".,;:!?").find(text[at]) != std::string_view::npos)
            gapped += ' ';
    }
    return gapped;
}

// Gives the bracketed words in text order, so "[sol] y [mar]" gives "sol" and "mar". An unclosed
// bracket ends the list.
std::vector<std::string> WCH::GapWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
        const size_t close = text.find(']', open);
        if (close == std::string_view::npos) break;
        words.emplace_back(text.substr(open + 1, close - open - 1));
    }
    return words;
}

// Counts composed code points, the measure used for the keyboard's limit, the underscores and the
// letters revealed.
int WCH::Length(std::string_view text) {
    return static_cast<int>(ToUtf32(Normalize(text, NormalForm::Composed)).size());
}

}  // namespace quimbor::W07Aids
