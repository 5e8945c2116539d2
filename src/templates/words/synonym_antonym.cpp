/*
 * Asks one word at a time and checks which of three words on a turning drum is in front when the
 * paw button is pressed. NextWord fills _words in the order of Place, and the panels, the readings
 * and the check of the answer all rely on that order. A press closes the turn and leads to the
 * reward, to a hint that reopens the same word, or to the answer; the first and last go on through
 * NextOrFinish.
 */
#include "templates/words/synonym_antonym.h"

namespace quimbor {

void SynonymAntonym::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Message("OnClickLeftGO", &SynonymAntonym::OnClickLeftGO);
    schema.Message("OnClickPawButton", &SynonymAntonym::OnClickPawButton);
}

Routine<> SynonymAntonym::LoadMedia() {
    const auto& table = Table();
    LoadClip("hint", table.audiosPath + "hint");
    LoadClip("is", table.audiosPath + "is");
    LoadClip("outro", table.audioQuibOutro);
    co_await IBaseGameLogic::LoadMedia();
}

Routine<> SynonymAntonym::LoadGameObjectsScripts() {
    const auto& table = Table();
    _machine = Instantiate(table.prefabMachine, node);
    _quib = Instantiate(table.prefabQuib, node);
    _quibMouth = _quib->Child("Nose/Mouth")->Get<SpriteAnimator>();

    _scrollList = _machine->Child("Window/Words")->Get<IScrollList>();
    _scrollList->OnSnapCallback = [this](Ref<Node>) { OnSnapScrollList(); };
    _scrollList->OnDragStartCallback = [this](Ref<Node>) { StopInstructionCoroutinesKaraokes(); };
    // A tap is matched against the drum's three panels, and one that fits none is ignored. The
    // asked word is not on the drum and reports through OnClickLeftGO.
    _scrollList->OnTapCallback = [this](Ref<Node> tapped) {
        for (const Place place : {Match, Decoy0, Decoy1}) {
            if (tapped == Panel(place)) OnTapCallback(place);
        }
    };
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> SynonymAntonym::StartActivity() {
    _state = INTRO;
    EnableInteractions(false);
    _scoreScreen->perfectScore = Clips({"outro", "QuibToNextChallenge", "QuibPressFlashingArrow"});
    // The shuffle works on a copy, so the table keeps its own order. The limit set below equals
    // the number of words, which lets a run ask each entry once.
    _askedWords = Table().words;
    Random::Shuffle(_askedWords);
    _progressLimit = std::ssize(_askedWords);
    co_await IBaseGameLogic::StartActivity();

    co_await IntroSequence();
    co_await NextWord();
}

Routine<> SynonymAntonym::IntroSequence() {
    co_await Seconds(1);
    _quibMouth->Play("HappyTalk");
    co_await Say("QuibIntro", 0.2f);
    _quibMouth->Play("HappyShut");
    co_await Seconds(1);

    // This move is not awaited, so the mascot leaves while the machine arrives. Both take 2.5 s,
    // and the mascot is switched off only after the awaited one ends.
    Tween::MoveTo(_quib, {_quib->Position().x, -1000}, {.time = 2.5f});
    co_await Tween::MoveTo(_machine, {0, -25}, {.time = 2.5f});
    _quib->SetActive(false);
    co_await GiveInstruction();
    co_await Seconds(1.5f);
}

void SynonymAntonym::NextTurn() {
    // NextTurn is no coroutine and cannot await, so it starts NextWord as a routine of its own.
    StartRoutine(NextWord());
}

Routine<> SynonymAntonym::NextWord() {
    BeginTurn();
    const std::string& word = _askedWords.at(_progress);
    const std::string& correctWord = Table().comparisonDict.at(word);
    const Strings decoys = DrawDecoys(correctWord);
    // The match always lands on drum element 0. The random start in HintEnd and the shuffled frame
    // colours keep that from showing.
    _words = {word, correctWord, decoys.at(0), decoys.at(1)};
    ColorFrames();
    SetKaraokesTexts(_words);
    co_await HintEnd();
    OpenTurn();
}

// Works on a copy of the list and removes every entry equal to the match. At least two other words
// must remain, or the lookups throw.
Strings SynonymAntonym::DrawDecoys(const std::string& correctWord) const {
    Strings decoys = Table().wordsToCompare;
    std::erase(decoys, correctWord);
    Random::Shuffle(decoys);
    return {decoys.at(0), decoys.at(1)};
}

void SynonymAntonym::ColorFrames() {
    // There is one colour for each drum element, giving sprite names such as "RightEdgeBlue". A
    // fourth element would make the lookup throw.
    Strings colors = {"Blue", "Green", "Yellow"};
    Random::Shuffle(colors);
    for (int i = 0; const Ref<Node>& element : _scrollList->elements()) {
        element->Get<Sprite>()->SetSprite("RightEdge" + colors.at(i++));
    }
}

void SynonymAntonym::SetKaraokesTexts(const Strings& words) {
    for (const Place place : kPlaces) KaraokeOf(place)->SetText(words.at(place));
}

Routine<> SynonymAntonym::HintEnd() {
    // The drum is switched on ahead of OpenTurn, which both callers reach only after the spin has
    // had its 1.5 s.
    _scrollList->enable = true;
    _scrollList->SnapToElement(Random::Range(0, _scrollList->elementCount()));
    _scrollList->AddSpeed({0, Random::Range(90.0f, 100.0f)});
    co_await Seconds(1.5f);
}

Routine<> SynonymAntonym::OnClickPawButton() {
    CloseTurn();
    // A drum that still turns would freeze between two words.
    if (_scrollList->motion) _scrollList->SnapToElement(_scrollList->centerIndex());

    // Selected() adds the front element's index to Match: index 0 gives Match, index 2 gives
    // Decoy1. The reward and the hint return from here because they continue by themselves; only
    // the shown answer reaches the NextOrFinish below.
    if (Selected() == Match) {
        co_return co_await CorrectSequence();
    } else if (co_await Miss(0.5f)) {
        co_return co_await HintSequence();
    } else {
        co_await ShowAnswer();
    }
    co_await NextOrFinish();
}

Routine<> SynonymAntonym::CorrectSequence() {
    co_await CorrectBeginning();
    co_await CorrectMiddle();
    co_await CorrectEnd();
}

Routine<> SynonymAntonym::HintSequence() {
    _state = HINT;
    co_await HintBeginning();
    co_await HintMiddle();
    // Colours left by the hint are cleared before the drum spins again with the same words.
    CleanAllKaraokes();
    co_await HintEnd();
    OpenTurn();
}

Routine<> SynonymAntonym::HintBeginning() {
    co_await Say("hint");
}

// The drum turns to the match.
Routine<> SynonymAntonym::ShowAnswer() {
    AutoCompleteBeginning();
    co_await AutoCompleteMiddle();
    co_await AutoCompleteEnd();
}

Routine<> SynonymAntonym::AutoCompleteMiddle() {
    _scrollList->SnapToElement(0);
    co_await Silence();
    co_await Seconds(0.5f);
}

Routine<> SynonymAntonym::AutoCompleteEnd() {
    co_await Seconds(3);
    CleanAllKaraokes();
}

void SynonymAntonym::OnTapCallback(Place place) {
    // Stopping first ends the reading in progress and clears all four words, so a word cut short
    // does not stay coloured.
    StopInstructionCoroutinesKaraokes();
    _cRoutine = StartRoutine(ReadWord(place, 0.8f));
}

Routine<> SynonymAntonym::ReadWord(Place place, float cleanDelay) {
    co_await KaraokeOf(place)->Follow(_audSour, Clip(ClipOf(_words.at(place))), cleanDelay);
}

Routine<> SynonymAntonym::ReadEachOffer() {
    // Starts with whichever word is in front, not with the match, and asks Selected() again after
    // each step of the drum.
    for (int read = 0; read < _scrollList->elementCount(); ++read) {
        co_await ReadWord(Selected(), 0.8f);
        co_await Seconds(0.5f);
        _scrollList->NextElement();
    }
}

Routine<> SynonymAntonym::ReadThePair() {
    co_await ReadWord(Asked);
    co_await Seconds(0.2f);
    co_await Say("is");
    co_await ReadWord(Match);
    co_await Seconds(0.2f);
}

void SynonymAntonym::EnableInteractions(bool enable) {
    // The drum has its own switch apart from the machine's buttons, so both must be set together.
    _scrollList->enable = enable;
    Utils::EnableTk2dButtonGameObjectAndChilds(_machine, enable);
    IBaseGameLogic::EnableInteractions(enable);
}

void SynonymAntonym::StopInstructionCoroutinesKaraokes() {
    IBaseGameLogic::StopInstructionCoroutinesKaraokes();
    // Stopping a reading midway would skip its own clean-up, so the colours are removed here.
    CleanAllKaraokes();
}

void SynonymAntonym::CleanAllKaraokes() {
    for (const Place place : kPlaces) KaraokeOf(place)->UndoColoring();
}

Ref<Node> SynonymAntonym::Panel(Place place) const {
    // Place counts the asked word first and the drum does not, hence the subtraction: Match is
    // element 0 and Decoy1 element 2.
    return place == Asked ? _machine->Child("Word") : _scrollList->elements().at(place - Match);
}

Ref<ISimpleKaraokeTMP> SynonymAntonym::KaraokeOf(Place place) const {
    return Panel(place)->Child("Text")->Get<ISimpleKaraokeTMP>();
}

}  // namespace quimbor
