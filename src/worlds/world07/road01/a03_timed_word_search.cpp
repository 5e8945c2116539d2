#include "activity_frame/base_game_logic.h"
#include "core/utils/text_effects.h"
#include "templates/word_search/word_aids.h"

namespace quimbor {
namespace {

using namespace W07Aids;

constexpr auto kInstruction =
    "Toca la primera y la última letra de cada palabra que encuentres, búscalas antes que se acabe el tiempo.";

struct RPW07R01A03 : ResourcePathsActivity {
    RPW07R01A03() {
        SetOpening("intro", "instructions", kInstruction);
        AddClipsByName({"timeout_first", "timeout_final"});
    }
};

// A word search against the clock. An example shows how a word is found: its first letter, then its last. Then eight
// autumn words hide in the grid, and each found earns 2 points. When the clock has run out the missing words flash and
// a second try begins; when it runs out again they are filled in for nothing.
class W07R01A03 : public GameLogic<RPW07R01A03> {
public:
    void Declare(Schema& schema) override {
        GameLogic::Declare(schema);
        schema.Field("_Tracker", _Tracker);
        schema.Field("_ExampleManager", _ExampleManager);
        schema.Field("_ExamplePuzzle", _ExamplePuzzle);
        schema.Field("_PuzzleHolder", _PuzzleHolder);
        schema.Field("_ClockAnimation", _ClockAnimation);
        schema.Field("_LinePrefab", _LinePrefab);
        schema.Field("_PuzzleGO", _PuzzleGO);
        schema.Field("_ExampleGO", _ExampleGO);
        schema.Field("_Clock", _Clock);
        schema.Field("_SelectingColors", _SelectingColors);
    }

private:
    static constexpr float kTrySeconds = 140;
    static constexpr float kTickSeconds = 3;

    Routine<> StartActivity() override {
        _lineIndex = 0;
        _try = 0;
        _WithinTime = true;
        _state = INTRO;
        _ClockAnimation->Stop();
        co_await GameLogic::StartActivity();

        _ExampleGO->SetActive(true);
        _menuBar->LockQuibButton(true);
        co_await _ExampleManager->ShowExample(
            _ExamplePuzzle, [this] { return PlayAudioClip(Clip("QuibIntro")) + 1; },
            [this] {
                SetAudioTextInstruction(kInstruction, Clip("QuibGameObjective"));
                _menuBar->ShowInstructions(true);
                return 0.1f;
            },
            _menuBar);
        _menuBar->LockQuibButton(false);
        _ExampleGO->SetActive(false);
        _PuzzleGO->SetActive(true);
        _Clock->SetActive(true);

        while (true) {
            BeginTry();
            do {
                co_await Guess();
            } while (_WithinTime && !_PuzzleHolder->IsDone());
            _state = INTRO;
            _tick.Kill();
            // The last word may have been found as the clock ran out: then there is nothing left to look for.
            if (_PuzzleHolder->IsDone()) {
                co_await Seconds(2);
                break;
            }
            _menuBar->LockQuibButton(true);
            if (_try == 0) {
                co_await Seconds(Globals::PlayClip(Clip("timeout_first")));
                for (const WordPuzzleTuple* missing : _PuzzleHolder->Missing()) missing->GlowRow(1.5f);
                co_await Seconds(2);
                _WithinTime = true;
                _ClockAnimation->Stop();
                _try = 1;
                _menuBar->LockQuibButton(false);
                continue;
            }
            co_await Seconds(Globals::PlayClip(Clip("timeout_final")));
            _state = AUTO_COMPLETE;
            co_await _PuzzleHolder->AutoCompleteMissing(_LinePrefab, _lineIndex, _SelectingColors,
                                                        [this] { PlaySFXGood(); });
            _menuBar->LockQuibButton(false);
            co_await Seconds(2);
            break;
        }
        co_await EndActivity();
    }

    // A fresh clock of 140 seconds that ticks every 3.
    void BeginTry() {
        _tick = RueTween::Time(kTickSeconds, node).Loops(-1).OnComplete([this] {
            PlayAudioClip(Clip("ticktock"), false, 0.3f);
        });
        _clock = Utils::ClockAux(
            _ClockAnimation,
            [this] {
                _tick.Kill();
                _tick = {};
                _WithinTime = false;
            },
            kTrySeconds);
    }

    // One guess, and what it earns. The chips speak while she looks; a guess half made when the clock runs out is
    // dropped.
    Routine<> Guess() {
        _state = GAME;
        _guess.reset();
        _guessRoutine = StartRoutine(FindPair([this](WordPuzzleTuple guess) { _guess = guess; }));
        while (_WithinTime && !_guessRoutine.Finished()) {
            _Tracker->CheckInput();
            co_await NextFrame();
        }
        _guessRoutine.Stop();
        if (_firstPick) _firstPick->_Text->color = colors::kInk;
        _firstPick = nullptr;
        _menuBar->ShowInstructions(false);

        if (_guess && _PuzzleHolder->CheckPair(*_guess)) {
            _PuzzleHolder->SetLine(*_guess, _LinePrefab, _SelectingColors.at(_lineIndex % _SelectingColors.size()));
            ++_lineIndex;
            _guess->_Linked->node->SetActive(false);
            Award(2);
            _state = CORRECT;
            _menuBar->LockQuibButton(true);
            co_await Seconds(PlaySFXGood());
            PlayQuibCongrats();
            _menuBar->LockQuibButton(false);
        } else {
            PlaySFXBad();
        }
    }

    Routine<> FindPair(std::function<void(WordPuzzleTuple)> Fishing) {
        Ref<WordPuzzleLetter> first, second;
        co_await _PuzzleHolder->Picker([&first](Ref<WordPuzzleLetter> cell) { first = cell; }, nullptr);
        _firstPick = first;
        first->_Text->color = colors::kRed;
        co_await _PuzzleHolder->Picker([&second](Ref<WordPuzzleLetter> cell) { second = cell; }, first);
        Fishing(WordPuzzleTuple(first, second));
        first->_Text->color = colors::kInk;
        _firstPick = nullptr;
    }

    Ref<WordPuzzleSoundBoardAndTracker> _Tracker;
    Ref<ExampleWordPuzzle> _ExampleManager;
    Ref<WordPuzzle> _ExamplePuzzle, _PuzzleHolder;
    bool _WithinTime = true;
    Ref<SpriteAnimator> _ClockAnimation;
    std::string _LinePrefab;
    Ref<Node> _PuzzleGO, _ExampleGO, _Clock;
    std::vector<Color> _SelectingColors;

    int _lineIndex = 0;
    int _try = 0;
    RueTweener _tick, _clock;
    RoutineHandle _guessRoutine;
    std::optional<WordPuzzleTuple> _guess;
    // The first cell of a guess being made, shown red.
    Ref<WordPuzzleLetter> _firstPick;
};

QUIMBOR_COMPONENT(W07R01A03);
QUIMBOR_SLOT(W07R01A03, RPW07R01A03);

}  // namespace
}  // namespace quimbor
