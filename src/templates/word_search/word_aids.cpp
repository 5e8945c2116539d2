/*
 * Makes the word chips speak and plays the example shown before the game. A tap on a chip starts a
 * routine that plays its clip and colours its letters from the playback position, while the board
 * passes the frame's check on to its chips. The example looks up its four letters first, then
 * slides, blinks and colours in sequence, each step waiting for the one before.
 */
#include "templates/word_search/word_aids.h"

#include "activity_frame/menu_bar.h"
#include "core/globals.h"
#include "core/utils/pointer.h"
#include "karaoke/simple_karaoke.h"
#include "support/unicode.h"

namespace quimbor::W07Aids {
namespace {

constexpr Color kLetter = colors::kInk;
constexpr Color kMarked = colors::kRed;
constexpr float kBlink = 0.25f;
// Where the example waits, above the screen, and where it shows.
constexpr Vec3 kAbove{0, 800, -1}, kShown{0, 0, -1};

}  // namespace

QUIMBOR_COMPONENT(WordListenAndShow);
QUIMBOR_COMPONENT(WordPuzzleSoundBoardAndTracker);
QUIMBOR_COMPONENT(ExampleWordPuzzle);

void WordListenAndShow::Declare(Schema& schema) {
    schema.Field("_Clip", _Clip);
    schema.Field("_Text", _Text);
    schema.Field("_Box", _Box);
}

void WordListenAndShow::OnEnable() {
    _Text->color = kLetter;
    _altKaraoke = _Text->node->Get<ISimpleKaraokeTMP>();
}

void WordListenAndShow::CheckInput() {
    if (Utils::InputTouched(_Box)) StartRoutine(KaraokeTrigger());
}

Routine<> WordListenAndShow::KaraokeTrigger() {
    const Ref<AudioSource> source = Globals::GetAudioSource();
    if (!source || !_Clip) co_return;
    // Held for the whole reading, so the length divided by below stays that of the clip started
    // here, even if `_Clip` is changed meanwhile.
    const AudioClipRef clip = _Clip;
    source->Play(clip);
    while (source->IsPlaying()) {
        // The audio's own position drives the colour, so the two cannot drift apart: one second
        // into a two-second clip gives 0.5.
        _altKaraoke->SetProgress(source->Position() / clip->Length());
        co_await NextFrame();
    }
    // The last position read while playing may fall short of the end, so the final letters are
    // coloured here.
    _altKaraoke->SetProgress(1);
}

void WordPuzzleSoundBoardAndTracker::Declare(Schema& schema) {
    schema.Field("_Hojas", _Hojas);
    schema.Field("_Castano", _Castano);
    schema.Field("_Verano", _Verano);
    schema.Field("_Otono", _Otono);
    schema.Field("_Manzano", _Manzano);
    schema.Field("_Doradas", _Doradas);
    schema.Field("_Rojas", _Rojas);
    schema.Field("_Viento", _Viento);
    schema.Field("_Mono", _Mono);
    schema.Field("_Despeinada", _Despeinada);
    schema.Field("_Anyo", _Anyo);
    schema.Field("_Plazoleta", _Plazoleta);
    schema.Field("_Positions", _Positions);
}

std::vector<Ref<WordListenAndShow>> WordPuzzleSoundBoardAndTracker::Chips() const {
    return {_Hojas, _Castano, _Verano, _Otono,      _Manzano, _Doradas,
            _Rojas, _Viento,  _Mono,   _Despeinada, _Anyo,    _Plazoleta};
}

void WordPuzzleSoundBoardAndTracker::CheckInput() {
    for (const Ref<WordListenAndShow>& chip : Chips()) {
        // A chip field left empty in the scene is skipped.
        if (chip && chip->node->ActiveSelf()) chip->CheckInput();
    }
}

void ExampleWordPuzzle::Declare(Schema& schema) {
    schema.Field("_EntireTransform", _EntireTransform);
    schema.Field("_TheRedDot", _TheRedDot);
}

bool ExampleWordPuzzle::FindTheWord(const WordPuzzle& wordPuzzle) {
    static const std::array<std::string, 4> kWord{"f", "r", "i", "o"};
    const std::vector<Ref<WordPuzzleLetter>>& cells = wordPuzzle._Letters;
    // The length is added on the left because `cells.size() - 4` would wrap round, being unsigned,
    // on a grid of fewer than four cells. With 112 cells the last start tried is 108.
    for (size_t i = 0; i + kWord.size() <= cells.size(); ++i) {
        const bool spells = std::ranges::all_of(std::views::iota(size_t{0}, kWord.size()), [&](size_t k) {
            // Compared in lower case, so the grid may show capitals.
            return ToLower(cells[i + k]->_Text->text) == kWord[k];
        });
        if (!spells) continue;
        _F = cells[i]->_Text, _R = cells[i + 1]->_Text, _I = cells[i + 2]->_Text, _O = cells[i + 3]->_Text;
        return true;
    }
    return false;
}

Routine<> ExampleWordPuzzle::Slide(Vec3 from, Vec3 to, float seconds, EasingTypes ease) {
    const Ref<Node> moved = _EntireTransform;
    const RueTweener slide = RueTween::Generic(
        seconds, [moved, from, to, ease](float t) { moved->SetPosition(Lerp(from, to, Easer::EaseValue(ease, t))); },
        node);
    co_await While([slide] { return static_cast<bool>(slide); });
    // Lands exactly on the target, whatever value the last tick of the tween gave.
    moved->SetPosition(to);
}

// Two blinks with a last pause of 0.5 take 0.25 + 0.25 + 0.25 + 0.5 = 1.25 seconds. Only x and y
// of the dot are set here, from the letter's place.
Routine<> ExampleWordPuzzle::Blink(Ref<RichText> at, int times, float lastPause) {
    _TheRedDot->SetXY(Vec2(at->node->Position()));
    for (int blink = 0; blink < times; ++blink) {
        _TheRedDot->SetActive(true);
        co_await Seconds(kBlink);
        _TheRedDot->SetActive(false);
        co_await Seconds(blink + 1 == times ? lastPause : kBlink);
    }
}

Routine<> ExampleWordPuzzle::FadeToRed(Ref<RichText> letter) {
    const RueTweener fade =
        RueTween::Generic(0.3f, [letter](float t) { letter->color = Lerp(kLetter, kMarked, t); }, node);
    co_await While([fade] { return static_cast<bool>(fade); });
    letter->color = kMarked;
}

Routine<> ExampleWordPuzzle::ShowExample(Ref<WordPuzzle> wordPuzzle, std::function<float()> intro,
                                         std::function<float()> instructions, Ref<IMenuBar> bar) {
    const bool found = FindTheWord(*wordPuzzle);
    if (!found) Log::Error("{} shows no f, r, i, o in a row", wordPuzzle->node->Path());
    _EntireTransform->SetPosition(kAbove);
    co_await Slide(kAbove, kShown, 0.5f, EasingTypes::InOutBack);
    // The call starts the introduction and gives its length, which is waited out before the
    // instructions start.
    co_await Seconds(intro());
    // The length given back is not waited for, so the blinking runs while the instructions are
    // under way.
    instructions();
    if (found) {
        co_await Blink(_F, 2, 2 * kBlink);
        _F->color = kMarked;
        co_await Blink(_O, 2, kBlink);
        _O->color = kMarked;
        co_await Seconds(0.5f);
        // FadeToRed starts from the ink colour, so the two marked letters go back to it first;
        // otherwise they would jump from red to ink as their fade began.
        _F->color = _O->color = kLetter;
        for (const Ref<RichText>& letter : {_F, _R, _I, _O}) co_await FadeToRed(letter);
    }
    // Reached with or without the word, so a grid that lacks it still stays up for these seconds
    // before it slides away.
    co_await Seconds(4);
    bar->ShowInstructions(false);
    co_await Slide(kShown, kAbove, 0.7f, EasingTypes::InCubic);
    co_await Seconds(1);
}

}  // namespace quimbor::W07Aids
