/*
 * Runs a card matching game over three growing stages, after a choice of difficulty. StartActivity
 * asks for the level, plays the introduction and reaches Progress, which lays out and deals a
 * stage. A tap arrives in CompareCards: the first card waits in _firstCard, and the second leads
 * on to Mismatch, which returns both to _activeCards, or to Match, which runs the show and then
 * GoOn. Update drives the clock during a turn and lets a tap cut the show short.
 */
#include "templates/words/memorise.h"

#include "engine/input/input.h"

namespace quimbor {
namespace {

using enum Globals::DIFFICULTY;

constexpr int kTimeOutScore = 9;

struct StageLayout {
    std::vector<float> columns, rows;
    float cardScale = 1;

    // Three columns by two rows are 6 cards, so 3 pairs. The product must be even, or one card
    // would be laid out without a partner.
    int Pairs() const { return static_cast<int>(columns.size() * rows.size() / 2); }
};

// The last stage sets the needs of the whole game: 12 cards under "Cards" and at least 6 words in
// the table.
const std::array<StageLayout, 3> kStages = {{
    {.columns = {-236, 0, 236}, .rows = {80, -160}},
    {.columns = {-354, -118, 118, 354}, .rows = {80, -160}},
    {.columns = {-312, -105, 105, 312}, .rows = {132, -48, -226}, .cardScale = 0.8f},
}};

}  // namespace

void Memorise::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("CompareCards", &Memorise::CompareCards);
}

Routine<> Memorise::LoadMedia() {
    const auto& table = Table();
    LoadClip("SelectDifficulty", table.audioSelectDifficulty);
    LoadClip("Untimed", table.audioInstLow);
    LoadClip("Timed", table.audioInstMediumHigh);
    LoadClip("outro", table.audioQuibOutro);
    co_await IBaseGameLogic::LoadMedia();
}

Routine<> Memorise::LoadGameObjectsScripts() {
    const auto& table = Table();
    _cards = node->Child("Cards")->GetInEachChild<MemoryCard>();
    _difficultyScreen = Instantiate(table.difficultyPrefab, node)->Get<LevelChooser>();
    _timer = Instantiate(table.timerPrefab, node)->Get<StageClock>();

    _quib = Instantiate(table.quibPrefab, node)->Get<QuimborHeadFront>();
    _quib->node->name = "Quimbor";
    _quib->node->SetXY({0, -100});
    _quib->LoadBody(table.quibSpriteBody);
    ShowQuimbor(false);
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> Memorise::StartActivity() {
    _state = WAIT_FOR_USER;
    _scoreScreen->perfectScore = Clips({"outro", "QuibToNextChallenge", "QuibPressFlashingArrow"});
    _menuBar->EnableQuibButton(false, false);
    co_await IBaseGameLogic::StartActivity();
    co_await ShowDifficulty();
    co_await ToIntro();
    ToGame();
}

Routine<> Memorise::ShowDifficulty() {
    co_await _difficultyScreen->Ask(Clip("SelectDifficulty"));
    _difficulty = _difficultyScreen->Chosen();

    const auto& table = Table();
    if (_difficulty == LOW) {
        SetAudioTextInstruction(table.textQuibGameObjective, Clip("Untimed"));
    } else {
        SetAudioTextInstruction(table.textInstMediumHigh, Clip("Timed"));
    }
}

Routine<> Memorise::ToIntro() {
    _state = INTRO;
    _menuBar->EnableQuibButton(false, true);
    ShowQuimbor(true);
    co_await IntroSequence();
}

Routine<> Memorise::IntroSequence() {
    co_await Say(_quib, "QuibIntro");
    co_await OpenInstruction();
    QuibSpeak(true);
    co_await Silence();
    QuibSpeak(false);
    co_await Seconds(1);
}

void Memorise::ToGame() {
    StopInstructionCoroutinesKaraokes();
    ShowQuimbor(false);
    Progress();
}

void Memorise::ShowQuimbor(bool show) {
    _quib->node->SetActive(show);
}

void Memorise::QuibSpeak(bool speak) {
    if (speak) {
        _quib->PlayHappyTalk();
    } else {
        _quib->PlayHappyShut();
    }
}

void Memorise::Progress() {
    _progress = 0;
    // Set before SetCards and the assignment below, which both take their sizes from it.
    _progressLimit = kStages.at(_phase).Pairs();
    LayOutCards();
    SetCards();
    // The first stage plays with the first 6 cards, the same ones that LayOutCards places and
    // SetCards deals.
    _activeCards.assign(_cards.begin(), _cards.begin() + 2 * _progressLimit);
    if (_difficulty != LOW) ShowTimer(_difficulty == HIGH ? 30 : 60);
    OpenTurn();
}

void Memorise::ShowTimer(int seconds) {
    _timer->Wind(seconds);
}

void Memorise::LayOutCards() {
    const StageLayout& stage = kStages.at(_phase);
    int slot = 0;
    for (const float y : stage.rows) {
        for (const float x : stage.columns) {
            const Ref<MemoryCard> card = _cards.at(slot++);
            card->LayFaceDown();
            card->node->SetActive(true);
            card->node->SetXY({x, y});
            card->node->localScale = {stage.cardScale, stage.cardScale, 1};
            Tween::ScaleFrom(card->node, 0.5f, {.time = 0.3f, .ease = Ease::OutBack});
        }
    }
}

void Memorise::SetCards() {
    // Works on a copy, so the table keeps its order. Each stage draws from the whole table again,
    // and a word may return in a later stage.
    _stageWords = Table().words;
    Random::Shuffle(_stageWords);
    _stageWords.resize(_progressLimit);

    std::vector<Ref<MemoryCard>> dealt = _cards;
    // Cut before the shuffle, so that only cards laid out in this stage receive words. With three
    // words, the first goes to shuffled cards 0 and 1, the second to 2 and 3.
    dealt.resize(2 * _stageWords.size());
    Random::Shuffle(dealt);
    for (int next = 0; const std::string& word : _stageWords) {
        const Ref<MemoryCard> one = dealt.at(next++);
        const Ref<MemoryCard> other = dealt.at(next++);
        one->word = other->word = word;
        SetPair(word, one->Front(), other->Front());
    }
}

void Memorise::EnableInteractions(bool enable) {
    EnableCards(enable);
    IBaseGameLogic::EnableInteractions(enable);
}

void Memorise::EnableCards(bool enable) {
    // Goes through all cards and not just the active ones, so those left out of the stage are
    // switched off too.
    for (const Ref<MemoryCard>& card : _cards) {
        const bool active = std::ranges::find(_activeCards, card) != _activeCards.end();
        card->node->Get<Button>()->SetEnabled(enable && active && !card->FaceUp());
    }
}

void Memorise::IncludeCard(const Ref<MemoryCard>& card) {
    if (std::ranges::find(_activeCards, card) == _activeCards.end()) _activeCards.push_back(card);
}

Routine<> Memorise::CompareCards(Ref<Node> pressed) {
    // Closes the turn while the tap is handled, and the card leaves play before the turn reopens,
    // so it cannot be paired with itself.
    CloseTurn();
    const Ref<MemoryCard> card = pressed->Get<MemoryCard>();
    ExcludeCard(card);
    if (!_firstCard) {
        _firstCard = card;
        card->TurnOver();
        // The first card's turning is not awaited, so the second can be chosen while it still
        // moves.
        co_return OpenTurn();
    }
    co_await ContinueRotationAndCompareSelectedCards(card);
}

Routine<> Memorise::ContinueRotationAndCompareSelectedCards(Ref<MemoryCard> second) {
    const RoutineHandle turning = second->TurnOver();
    // Emptied before the wait, so that the next tap after this pair counts as a first card again.
    const Ref<MemoryCard> first = std::exchange(_firstCard, nullptr);
    co_await turning;
    co_await CompareSelectedCards(first, second);
}

Routine<> Memorise::CompareSelectedCards(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    if (GetCardName(first) != GetCardName(second)) co_return co_await Mismatch(first, second);
    _cRoutine = StartRoutine(Match(GetCardName(second)));
}

Routine<> Memorise::Mismatch(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    // PlaySFXBad returns the delay in seconds for which both cards stay face up.
    co_await ResetCardsRotation(PlaySFXBad(), first, second);
    OpenTurn();
}

Routine<> Memorise::ResetCardsRotation(float delay, Ref<MemoryCard> first, Ref<MemoryCard> second) {
    co_await Seconds(delay);
    // Not awaited, so both cards turn back together; they return to play after the second has
    // finished.
    first->TurnOver();
    co_await ContinueRotationRevAndIncludeCards(first, second);
}

Routine<> Memorise::ContinueRotationRevAndIncludeCards(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    co_await second->TurnOver();
    EndRotation(first, second);
}

void Memorise::EndRotation(Ref<MemoryCard> first, Ref<MemoryCard> second) {
    IncludeCard(first);
    IncludeCard(second);
}

Routine<> Memorise::Match(std::string word) {
    // Leaves GAME, which stops the clock, since Update runs it only in that state.
    _state = SKIP;
    if (++_progress == _progressLimit) _particles->Play();
    co_await Seconds(PlaySFXGood());
    co_await CorrectAnimation(word);
    // Cleared before GoOn, so a tap during the pause between stages no longer counts as a skip.
    _anim = false;
    co_await GoOn(1.5f);
}

// To the next pair, the next stage or the end.
Routine<> Memorise::GoOn(float pauseBeforeStage) {
    if (_progress < _progressLimit) co_return OpenTurn();
    // _phase rises only when a stage is complete. After the third it becomes 3, the number of
    // stages, and the game ends with the full score.
    if (++_phase == std::ssize(kStages)) {
        ScoreWhole(Globals::maxScore);
        co_return Finish();
    }
    co_await Seconds(pauseBeforeStage);
    Progress();
}

void Memorise::Update() {
    if (_state == GAME) {
        _timer->Run();
        if (_timer->RanOut()) TimeOut();
    } else if (_state == SKIP && _anim && Input::Down()) {
        _anim = false;
        // The show must be stopped before GoOn starts below, or Match would reach its own GoOn and
        // advance a second time.
        StopInstructionCoroutinesKaraokes();
        Skip();
        StartRoutine(GoOn(0));
    }
}

// Two cards may be turning, and must not be judged after the end.
void Memorise::TimeOut() {
    StopAllRoutines();
    CloseTurn();
    ScoreWhole(kTimeOutScore);
    Finish();
}

}  // namespace quimbor
