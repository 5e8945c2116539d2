/*
 * Runs a fill-the-gap game in which sentences and options are known by number. NextSentence puts a
 * sentence, its picture and its three options on the scene and starts PlayKaraoke; a drop then
 * goes through OnDropDraggable to Correct or Wrong, which end in another try or in NextOrFinish.
 * _drags, _dragsInitPosition and the options on offer run in step, card by card. Three switches
 * are set by hand along the way, dragging, the paw button and _karaokeLock, and a routine that
 * turns one off may rely on a later one to turn it on again.
 */
#include "worlds/world05/road01/a03_missing_phrase.h"

#include "activity_frame/attention.h"
#include "core/utils/collections.h"
#include "core/utils/objects.h"
#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

constexpr int kTurns = 8;
constexpr float kCardHeight = 68, kTextHeight = 60;
// How long a card or the sentence stays lit after it has been read.
constexpr float kLitAfterReading = 0.8f;
// Sentence 8 always offers its options in this order, so that the one that names both comes last.
constexpr int kBothAlternativesSentence = 8;
constexpr std::array<int, 3> kBothAlternativesOrder{26, 0, 11};

// The first three answer to zone1, zone2 and zone3 in that order, and the last is the fallback
// that GapTypeOf returns, so the order may not change. The name ends the sprite names, as in
// "dragType2".
const std::array<RPW05R01A03::GapType, 4> kGapTypes{{
    {"Type1", 220, 235},
    {"Type2", 450, 425},
    {"Type3", 550, 550},
    {"TypeNull", 0, 0},
}};

}  // namespace

RPW05R01A03::RPW05R01A03() {
    SetOpening("instruccion", "instruccion", "Arrastra la palabra que falta para completar la oración.");
    // optionKeywords runs in step with options: NextSentence shows one and PlayKaraoke plays the
    // other by the same number.
    for (const std::string& keyword : optionKeywords) clips[keyword] = audiosPath + keyword;
    for (int hint = 1; hint <= 6; ++hint) AddClipsByName({"hint" + std::to_string(hint)});
    for (int sentence = 0; sentence < Sentences(); ++sentence) {
        AddClipsByName({SentenceClip(sentence), AnswerClip(sentence)});
        // Sentences count from 0 and pictures from 1, so sentence 0 gets "sentence1".
        frameSprites.push_back("sentence" + std::to_string(sentence + 1));
    }
    AddClipsByName({"quibHint"});
}

// A gap text containing "zone2" gets the second type, at place 1; one without any of the three
// zones gets the zero widths of TypeNull.
const RPW05R01A03::GapType& RPW05R01A03::GapTypeOf(const std::string& gapText) {
    for (int zone = 1; zone <= 3; ++zone) {
        if (gapText.find("zone" + std::to_string(zone)) != std::string::npos) return kGapTypes.at(zone - 1);
    }
    return kGapTypes.back();
}

void W05R01A03::Declare(Schema& schema) {
    GameLogic::Declare(schema);
    schema.Message("OnSentencePressed", &W05R01A03::OnSentencePressed);
}

Routine<> W05R01A03::LoadMedia() {
    _optionIndexes = Table().optionIndexes;
    std::vector<int> sentences(Table().Sentences());
    std::iota(sentences.begin(), sentences.end(), 0);
    _sentenceIndexes = Utils::ShuffleList(sentences);
    co_await GameLogic::LoadMedia();
}

Routine<> W05R01A03::LoadGameObjectsScripts() {
    _spriteObject = node->Child("Characters/Character0");
    _dragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop, &W05R01A03::OnDropDraggable, &W05R01A03::OnDragStart);
    // Set directly, because EnableInteractions leaves dragging alone unless _state is GAME, and
    // StartActivity calls it while the state is INTRO.
    _dragDrop->enable = false;
    _textRectangle = node->Child("TextRectangle");
    _dragHighlight = node->Child("DragHighlight");
    // The scene's order of the cards becomes their place, which OptionOf turns into an option.
    // They stay hidden until the first sentence is laid out.
    for (const Ref<Node>& card : node->Child("Drags")->Children()) {
        _drags.push_back(card);
        _dragsInitPosition.push_back(card->Position());
        Utils::RenderGameObjectAndChilds(card, false);
    }
    const Ref<Node> mascot = Instantiate(Table().mascotPrefab, node);
    mascot->name = "Quiboholico";
    _quib = mascot->Get<QuimborHeadFront>();
    co_await Until([this] { return _quib->Ready(); });
    _quib->LoadBody("Uniformado");
    co_await GameLogic::LoadGameObjectsScripts();
}

// Quimbor comes in from the bottom left corner, gives the instruction, and leaves the way he came.
Routine<> W05R01A03::StartActivity() {
    _state = INTRO;
    _progress = 0;
    _progressLimit = kTurns;
    EnableInteractions(false);
    const Ref<Node> mascot = _quib->node;
    const float z = mascot->Position().z;
    // He stands whole on the left, in front of the empty sentence.
    const Vec3 intro{-440, -248, z};
    // Comes to (-940, -748), down and to the left; he is put here before the activity opens and
    // returns here after the instruction.
    const Vec3 outro = intro + Vec3(-500, -500, 0);
    mascot->SetPosition(outro);
    co_await GameLogic::StartActivity();
    co_await Tween::MoveTo(mascot, intro, {.time = 0.6f, .ease = Ease::OutQuad});
    _quib->PlayHappyTalk();
    co_await GiveInstruction();
    _quib->PlayHappyShut();
    co_await Seconds(1);
    _menuBar->ShowInstructions(false);
    co_await Tween::MoveTo(mascot, outro, {.time = 0.8f, .ease = Ease::InQuad});
    NextSentence();
}

void W05R01A03::EnableInteractions(bool enable) {
    // Outside GAME the call doesn't touch dragging in either direction, so Correct and Wrong set
    // _dragDrop->enable themselves.
    if (_state == GAME) _dragDrop->enable = enable;
    GameLogic::EnableInteractions(enable);
}

Ref<ISimpleKaraokeTMPSpriteDropZone> W05R01A03::SentenceKaraoke() const {
    return _textRectangle->Child("Text")->Get<ISimpleKaraokeTMPSpriteDropZone>();
}

Ref<ISimpleKaraokeTMP> W05R01A03::CardKaraoke(Ref<Node> card) {
    return card->Child("Text")->Get<ISimpleKaraokeTMP>();
}

int W05R01A03::OptionOf(Ref<Node> card) const {
    const auto place = std::ranges::find(_drags, card) - _drags.begin();
    return CurrentOptions().at(place);
}

void W05R01A03::NextTurn() {
    NextSentence();
}

// The sentence comes with its gap, the cards with this sentence's options, and all are read; after the last one the
// activity ends.
void W05R01A03::NextSentence() {
    if (_progress >= _progressLimit) return Finish();
    BeginTurn();
    const int s = CurrentSentence();
    // Keeps OnSentencePressed from starting a second reading over PlayKaraoke, which lifts the
    // lock at its end.
    _karaokeLock = true;
    _menuBar->EnableQuibButton(false);
    _dragHighlight->Get<Renderer>()->visible = false;

    const std::string& gapText = Table().sentenceTextsDropZone.at(s);
    SentenceKaraoke()->SetText(gapText);
    const RPW05R01A03::GapType& gap = RPW05R01A03::GapTypeOf(gapText);

    // A reference, so the shuffle changes the stored order, and the cards are filled from that
    // same order.
    std::array<int, 3>& offered = _optionIndexes.at(s);
    Utils::ShuffleArray(offered);
    // Comes after the shuffle to override it: the cards get options 26, 0 and 11 from first to
    // last.
    if (s == kBothAlternativesSentence) offered = kBothAlternativesOrder;

    const float x = Table().dragOffsetX.at(s);
    for (size_t i = 0; i < _drags.size(); ++i) {
        const Ref<Node> card = _drags.at(i);
        const Ref<Node> text = card->Child("Text");
        text->Get<RichText>()->box = {gap.textWidth, kTextHeight};
        CardKaraoke(card)->SetText(Table().options.at(offered.at(i)));
        card->Get<Sprite>()->SetSprite("drag" + gap.name);
        card->Get<BoxCollider>()->size = Vec3(gap.colliderWidth, kCardHeight, 0);
        _dragHighlight->Get<Sprite>()->SetSprite("highlight" + gap.name);
        // Only x changes with the sentence; y stays as the scene set it. The new place also
        // becomes the card's home, where it glides back to and where ShowAnswer puts the
        // highlight.
        _dragsInitPosition.at(i) = {x, _dragsInitPosition.at(i).y, 0};
        card->localPosition = {x, card->localPosition.y, 0};
        DragPiece::Of(card)->home = _dragsInitPosition.at(i);
        Utils::RenderGameObjectAndChilds(card, true);
    }

    const Ref<Sprite> picture = _spriteObject->Get<Sprite>();
    picture->SetSprite(Table().frameSprites.at(s));
    picture->visible = true;
    _spriteObject->SetXY(Table().spritePositions.at(s));

    _cRoutine = StartRoutine(PlayKaraoke());
    OpenTurn();
    // The paw waits until everything has been read.
    _menuBar->EnableQuibButton(false);
}

// The sentence, then each card, lights up as it is read.
Routine<> W05R01A03::PlayKaraoke() {
    co_await SentenceKaraoke()->Follow(_audSour, Clip(Table().SentenceClip(CurrentSentence())), kLitAfterReading);
    for (const Ref<Node>& card : _drags) {
        co_await CardKaraoke(card)->Follow(_audSour, Clip(Table().optionKeywords.at(OptionOf(card))), kLitAfterReading);
    }
    _dragDrop->enable = true;
    _menuBar->EnableQuibButton(true);
    _karaokeLock = false;
}

void W05R01A03::OnSentencePressed() {
    if (_state != GAME || _karaokeLock) return;
    StopKaraoke();
    _karaokeLock = true;
    _cachedTextKaraokeSequence = StartRoutine(PlayTextRectangleKaraoke());
}

Routine<> W05R01A03::PlayTextRectangleKaraoke() {
    _menuBar->EnableQuibButton(false);
    const AudioClipRef clip = Clip(Table().SentenceClip(CurrentSentence()));
    // Runs beside the wait below so that StopKaraoke can cut it short. The paw returns when the
    // clip ends, 0.8 seconds before the light goes out; a null clip gives no wait.
    _currentKaraokeSequence = StartRoutine(SentenceKaraoke()->Follow(_audSour, clip, kLitAfterReading));
    co_await Seconds(clip ? clip->Length() : 0);
    _menuBar->EnableQuibButton(true);
    _karaokeLock = false;
}

// Everything that is being read stops, and nothing stays lit.
void W05R01A03::StopKaraoke() {
    StopInstructionCoroutinesKaraokes();
    std::exchange(_currentKaraokeSequence, {}).Stop();
    Utils::StopLiveAudios();
    SentenceKaraoke()->UndoColoring();
    for (const Ref<Node>& card : _drags) CardKaraoke(card)->UndoColoring();
}

void W05R01A03::OnDragStart(Ref<Node>) {
    StopKaraoke();
}

void W05R01A03::OnDropDraggable(Ref<Node> card, const DropList& dropZones) {
    StartRoutine(TimedIdleSort(_audSour->clip ? _audSour->clip->Length() : 0));
    const Ref<DragPiece> piece = DragPiece::Of(card);
    // Checked before the drop zones, so letting go close to home counts as asking to hear the card
    // and never as an answer.
    if (piece->NearHome()) {
        piece->GlideHome(0.2f);
        _currentKaraokeSequence = StartRoutine(ReadCard(card));
        _menuBar->EnableQuibButton(false);
        return;
    }
    piece->GlideHome(0.4f, Ease::OutQuad);
    // Away from home but over no zone, the card glides back without costing a try.
    if (!dropZones || dropZones->empty()) return;
    StartRoutine(OptionOf(card) == Table().correctIndexes.at(CurrentSentence()) ? Correct() : Wrong());
}

Routine<> W05R01A03::ReadCard(Ref<Node> card) {
    co_await CardKaraoke(card)->Follow(_audSour, Clip(Table().optionKeywords.at(OptionOf(card))), kLitAfterReading);
}

// After a drop, the paw and the sentence come back once the clip that was last read would have ended.
Routine<> W05R01A03::TimedIdleSort(float seconds) {
    co_await Seconds(seconds);
    // After a right card _state is CORRECT, and the paw must stay off as Correct left it.
    if (_state != GAME) co_return;
    _menuBar->EnableQuibButton(true);
    _karaokeLock = false;
}

void W05R01A03::StopSentenceReplay() {
    // Left running, the replay would switch the paw on and lift the lock in the middle of the
    // answer.
    std::exchange(_cachedTextKaraokeSequence, {}).Stop();
}

// The sentence is shown whole and read again.
Routine<> W05R01A03::Correct() {
    _state = CORRECT;
    _dragDrop->enable = false;
    _menuBar->EnableQuibButton(false);
    StopSentenceReplay();
    const int s = CurrentSentence();
    SentenceKaraoke()->SetText(Table().sentenceTexts.at(s));
    for (const Ref<Node>& card : _drags) Utils::RenderGameObjectAndChilds(card, false);
    co_await Right(0.5f);
    co_await Praise(0.5f);
    const AudioClipRef answer = Clip(Table().AnswerClip(s));
    _currentKaraokeSequence = StartRoutine(SentenceKaraoke()->Follow(_audSour, answer, kLitAfterReading));
    co_await Seconds(answer ? answer->Length() : 0);
    // Outlasts the 0.8 seconds the sentence stays lit, so the next one doesn't come in while it
    // glows.
    co_await Seconds(1);
    co_await NextOrFinish();
}

// A first wrong card earns a hint; a second shows the right card, and the next sentence comes.
Routine<> W05R01A03::Wrong() {
    StopSentenceReplay();
    _dragDrop->enable = false;
    _menuBar->EnableQuibButton(false);
    if (co_await Miss()) {
        co_await Say("quibHint", 0.75f);
        _state = GAME;
        const Sound hint = StartClip(Clip(Table().HintClip(CurrentSentence())));
        // Dragging opens as the hint starts, so she may answer during it; the paw and the sentence
        // wait for its full length.
        _dragDrop->enable = true;
        co_await Seconds(hint.Length());
        _menuBar->EnableQuibButton(true);
        _karaokeLock = false;
        co_return;
    }
    co_await ShowAnswer();
    co_await NextOrFinish();
}

Routine<> W05R01A03::ShowAnswer() {
    const int right = Table().correctIndexes.at(CurrentSentence());
    for (const Ref<Node>& card : _drags) {
        // Uses the card's home, since the card itself may still be gliding back.
        if (OptionOf(card) == right) _dragHighlight->SetXY(Vec2(DragPiece::Of(card)->home));
    }
    co_await Blink(_dragHighlight->Get<Renderer>(), 7, 0.2f);
    co_await Seconds(2);
}

QUIMBOR_COMPONENT(W05R01A03);
QUIMBOR_SLOT(W05R01A03, RPW05R01A03);

}  // namespace quimbor
