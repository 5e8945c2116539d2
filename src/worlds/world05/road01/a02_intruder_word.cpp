/*
 * Runs the drag game on one string key per word: ShowWords writes it to each word object,
 * LoadWordsSection writes the intruder's to the box, and clips, pictures and the judging of a drop
 * all work from it. A round goes from NextTurn through ReadLoadedWords to OpenTurn; a drop on the
 * box then starts Correct or Wrong, which either reopens the turn or goes on to NextOrFinish. The
 * four word objects are made once and reused, so what one round changes on them has to be put back
 * by ShowWords in the next.
 */
#include "worlds/world05/road01/a02_intruder_word.h"

#include "core/components/game_object_table.h"
#include "core/utils/collections.h"
#include "core/utils/text.h"
#include "engine/input/button.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Each finished turn takes this game off the list of those to come.
constexpr int kRetiredGame = 0;
// Nine games are shuffled and eight are played. The list can lose one entry, which still leaves
// places 0 to 7, so a ninth turn could read past its end.
constexpr int kTurns = 8;
constexpr float kWordGap = 2;

// Looked up after NormalizeString, so the left side must already be in that form: "furgón de
// carabineros" becomes "furgon de carabineros" and then "furgon".
const StringMap kShortKeys{{"furgon de carabineros", "furgon"}, {"carro bomba", "carro"}, {"walkie talkie", "walkie"}};

}  // namespace

RPW05R01A02::RPW05R01A02() {
    SetOpening("audioIntro", "instruccion",
               "Encuentra la palabra que no tiene relación con las otras y arrástrala a la caja de los objetos "
               "perdidos.");
    clips["error"] = audiosPath + "error1";
    AddClipsByName({"quibIntro1", "quibIntro2", "quibOutro1", "quibOutro2"});
    // The example keeps long names, as LoadIntroWords shows it with shortened false; the groups
    // below use the short keys that LoadWordsSection asks for.
    for (const std::string& word : exampleWords) clips[KeyOf(word, false)] = audiosPath + "p_" + KeyOf(word, false);
    for (const Group& group : wordMatrix) {
        for (const std::string& word : group) clips[KeyOf(word, true)] = audiosPath + "p_" + KeyOf(word, true);
    }
    for (int game = 0; game < kGames; ++game) {
        // Gives names such as "zapatoCorrect" and "zapatoSolution", which Correct and ShowAnswer
        // build again from the key.
        const std::string key = KeyOf(IntruderOf(game), false);
        AddClipsByName({key + "Correct", key + "Solution"});
    }
}

std::string RPW05R01A02::KeyOf(const std::string& word, bool shortened) {
    const std::string key = Utils::NormalizeString(word);
    const auto shorter = kShortKeys.find(key);
    return shortened && shorter != kShortKeys.end() ? shorter->second : key;
}

void W05R01A02::Declare(Schema& schema) {
    GameLogic::Declare(schema);
    schema.Message("OnObjectPlaySound", &W05R01A02::OnObjectPlaySound);
}

Routine<> W05R01A02::LoadMedia() {
    // Must list every game below kGames: a group whose number is missing here is never drawn.
    _availableGames = Utils::ShuffleList(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8});
    co_await GameLogic::LoadMedia();
}

Routine<> W05R01A02::LoadGameObjectsScripts() {
    _progressLimit = kTurns;
    _dragDrop = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDrop, &W05R01A02::OnDropDraggables, &W05R01A02::OnDragStartCallBack);
    const Ref<Node> mascot = Instantiate(Table().mascotPrefab, node);
    mascot->name = "Quimbor";
    // Small enough to stand whole under the names of the row.
    mascot->SetPosition({0, -292, mascot->Position().z});
    mascot->localScale = Vec3(0.55f);
    _quib = mascot->Get<QuimborHeadFront>();
    co_await Until([this] { return _quib->Ready(); });
    _quib->LoadBody("Uniformado2");

    _activityObject = Instantiate(Table().wordsPrefab, node);
    _activityObject->name = "IntruderWordObject";
    _cross = _activityObject->Child("_Cross");
    for (int n = 1; n <= 4; ++n) {
        const Ref<Node> word = _activityObject->Child("Word" + std::to_string(n));
        if (const Ref<Button> button = word->TryGet<Button>()) button->target = node;
        // The scene position is kept as the place ReturnDragToInitPos sends the word back to.
        word->Get<GameObjectTable>()->posiciones = word->Position();
        // Child 1 must be the label, directly under the word, because OnObjectPlaySound takes the
        // label's parent to get back to the word.
        const Ref<Node> label = word->Child(1);
        const Ref<Button> button = label->Get<Button>();
        button->origin = label;
        button->target = node;
        button->message = "OnObjectPlaySound";
        _wordObjects.push_back(word);
        _labelObjects.push_back(label);
    }
    EnableTextLabelButtons(false);
    _dropZone = node->Child("Basket");
    _dropZone->Get<Renderer>()->visible = false;
    co_await GameLogic::LoadGameObjectsScripts();
}

Routine<> W05R01A02::StartActivity() {
    EnableInteractions(false);
    co_await GameLogic::StartActivity();
    co_await IntroQuib();
}

void W05R01A02::EnableInteractions(bool enable) {
    _dragDrop->enable = enable;
    SetupAudioButtons(enable);
    EnableTextLabelButtons(enable);
    GameLogic::EnableInteractions(enable);
}

void W05R01A02::EnableTextLabelButtons(bool enable) {
    for (const Ref<Node>& label : _labelObjects) label->Get<Button>()->SetEnabled(enable);
}

// A word answers by being dragged, so the scene may give it no button of its own.
void W05R01A02::SetupAudioButtons(bool enabled) {
    for (const Ref<Node>& word : _wordObjects) {
        if (const Ref<Button> button = word->TryGet<Button>()) button->SetEnabled(enabled);
    }
}

// Words and box both keep their key in audioPieza, which is what lets a drop be judged by
// comparing two strings.
std::string W05R01A02::KeyOf(Ref<Node> object) {
    return object->Get<GameObjectTable>()->audioPieza;
}

Ref<ISimpleKaraokeTMP> W05R01A02::KaraokeOf(Ref<Node> word) {
    return word->Child("TextLabel/Text")->Get<ISimpleKaraokeTMP>();
}

void W05R01A02::ShowWords(const std::array<std::string, 4>& words, bool shortened) {
    for (size_t place = 0; place < words.size(); ++place) {
        const Ref<Node> word = _wordObjects.at(place);
        // The key picks clip and picture while the full name is shown: "carro bomba" is written
        // out, but its key is "carro".
        const std::string key = RPW05R01A02::KeyOf(words.at(place), shortened);
        word->Get<GameObjectTable>()->audioPieza = key;
        KaraokeOf(word)->SetText(words.at(place));
        word->Child("Obj")->Get<Sprite>()->SetSprite(key);
        // Undoes the zero scale left by IntroQuib, Correct or ShowAnswer, without which a reused
        // word would stay invisible.
        word->localScale = Vec3(1);
        _currentWords.at(place) = words.at(place);
    }
}

// Reads the word with its name lighting up, and waits for the clip.
Routine<> W05R01A02::PlayWordKaraoke(Ref<Node> word) {
    co_await KaraokeOf(word)->Follow(_audSour, Clip(KeyOf(word)));
}

void W05R01A02::LoadIntroWords() {
    ShowWords(Table().exampleWords, false);
}

// Quimbor reads the example's four words, points at the man among the vehicles and makes him vanish.
Routine<> W05R01A02::IntroQuib() {
    LoadIntroWords();
    co_await Seconds(1);
    for (const Ref<Node>& word : _wordObjects) {
        _quib->StartEyeTracking(word);
        _quib->PlayHappyTalk();
        co_await PlayWordKaraoke(word);
        _quib->PlayHappyShut();
        co_await Seconds(1);
    }
    _quib->StopEyeTracking();
    co_await Say(_quib, "quibIntro1", 0.5f);
    // The example's intruder, "hombre", has to stand first in exampleWords, since it is taken by
    // place and not looked up.
    const Ref<Node> example = _wordObjects.front();
    co_await Tween::ScaleTo(example, Vec3(1.3f, 1.3f, 1), {.time = 1});
    _quib->StartEyeTracking(example);
    co_await Say(_quib, "quibIntro2");
    _quib->StopEyeTracking();
    // Not awaited: the shrink lasts a second, so talking starts with a quarter of it still to run.
    Tween::ScaleTo(example, Vec3(0), {.time = 1});
    co_await Seconds(0.75f);
    _quib->PlayHappyTalk();
    co_await GiveInstruction();
    _quib->PlayHappyShut();
    co_await Seconds(1);
    _menuBar->ShowInstructions(false);
    co_await Tween::MoveTo(_quib->node, Vec3(0, -1000, _quib->node->Position().z),
                           {.time = 1, .ease = Ease::InOutQuad});
    co_await Seconds(0.5f);
    NextTurn();
}

void W05R01A02::NextTurn() {
    LoadWordsSection();
}

void W05R01A02::LoadWordsSection() {
    BeginTurn();
    const int game = _availableGames.at(_progress);
    ShowWords(Table().wordMatrix.at(game), true);
    // Made without shortening, while the words' keys are shortened, so an intruder may not be a
    // word listed in kShortKeys: its two keys would differ and the right drop would count as
    // wrong.
    _dropZone->Get<GameObjectTable>()->audioPieza = RPW05R01A02::KeyOf(Table().IntruderOf(game), false);
    StartRoutine(ReadLoadedWords());
}

// Each word is read, two seconds apart; then the box opens and she may answer.
Routine<> W05R01A02::ReadLoadedWords() {
    _state = AUDIO_VO;
    co_await Seconds(0.4f);
    for (const Ref<Node>& word : _wordObjects) {
        // Not awaited, so words start on a fixed beat whatever the clip's length, and a clip
        // should stay under kWordGap. With four words the box shows after 0.4 + 4 × 2 = 8.4
        // seconds.
        StartRoutine(PlayWordKaraoke(word));
        co_await Seconds(kWordGap);
    }
    _dropZone->Get<Renderer>()->visible = true;
    OpenTurn();
}

// A tap on a name reads its word again.
Routine<> W05R01A02::OnObjectPlaySound(Ref<Node> label) {
    CloseTurn();
    co_await PlayWordKaraoke(label->Parent());
    OpenTurn();
}

// The kit has stopped the voice and closed the bubble.
void W05R01A02::OnDragStartCallBack(Ref<Node> word) {
    if (const Ref<Button> button = word->TryGet<Button>()) button->SetEnabled(false);
    SetDraggableLayer(word, true);
}

// A dragged word passes in front of the others.
void W05R01A02::SetDraggableLayer(Ref<Node> word, bool isDragging) {
    const Ref<DragPiece> piece = DragPiece::Of(word);
    isDragging ? piece->Lift() : piece->Lower();
}

void W05R01A02::OnDropDraggables(Ref<Node> word, const DropList& hits) {
    // A drop that touches nothing costs no try: the word glides back and the turn stays open.
    if (!hits || hits->empty()) return ReturnDragToInitPos(word);
    if (hits->front() != _dropZone) return;
    CloseTurn();
    const bool right = KeyOf(word) == KeyOf(_dropZone);
    StartRoutine(right ? Correct(word) : Wrong());
    ReturnDragToInitPos(word);
}

void W05R01A02::ReturnDragToInitPos(Ref<Node> word) {
    DragPiece::Of(word)->home = word->Get<GameObjectTable>()->posiciones;
    DragPiece::Of(word)->GlideHome(0.5f, Ease::InOutQuad);
}

void W05R01A02::EndGame() {
    std::erase(_availableGames, kRetiredGame);
}

Routine<> W05R01A02::Correct(Ref<Node> word) {
    // Shrinking to nothing hides the glide home that OnDropDraggables also starts.
    word->localScale = Vec3(0);
    EndGame();
    co_await Right(0.5f);
    co_await Say(KeyOf(word) + "Correct", 0.5f);
    co_await Seconds(1);
    if (LastTurn() && Score() == Globals::maxScore) co_await OutroQuib();
    co_await NextOrFinish();
}

Routine<> W05R01A02::Wrong() {
    // True from Miss means a try is left: the error clip plays and the same turn reopens.
    // Otherwise the answer is shown and the game moves on.
    if (co_await Miss(1)) {
        co_await Say("error");
        co_return OpenTurn();
    }
    EndGame();
    co_await ShowAnswer();
    co_await NextOrFinish();
}

// A cross blinks on the odd one out, which grows and vanishes; then the other three are read, and Quimbor says why.
Routine<> W05R01A02::ShowAnswer() {
    // The box holds the intruder's key, so the word to mark is found by key and not by where it
    // stands.
    const std::string intruder = KeyOf(_dropZone);
    for (const Ref<Node>& word : _wordObjects) {
        if (KeyOf(word) != intruder) continue;
        _cross->SetXY(Vec2(word->Position()));
        const Ref<Sprite> cross = _cross->Get<Sprite>();
        for (int blink = 0; blink < 3; ++blink) {
            cross->SetSprite("s_cross1");
            co_await Seconds(0.3f);
            cross->SetSprite("s_cross2");
            co_await Seconds(0.3f);
        }
        _cross->SetXY({1000, 0});
        co_await Tween::ScaleTo(word, Vec3(1.3f), {.time = 0.75f});
        co_await Tween::ScaleTo(word, Vec3(0), {.time = 0.75f});
    }
    for (const Ref<Node>& word : _wordObjects) {
        if (KeyOf(word) == intruder) continue;
        co_await PlayWordKaraoke(word);
        co_await Seconds(0.75f);
    }
    co_await Say(intruder + "Solution", 1);
}

// After a perfect game Quimbor comes back to say goodbye.
Routine<> W05R01A02::OutroQuib() {
    // The words and the cross are children of this object, so one call clears them before Quimbor
    // rises from the y of -1000 where IntroQuib left him.
    _activityObject->SetActive(false);
    _scoreScreen->perfectScore = Clips({"QuibToNextChallenge", "QuibPressFlashingArrow"});
    _scoreScreen->goodScore = Clips({"QuibToNextGame", "QuibPressFlashingArrow"});
    co_await Tween::MoveTo(_quib->node, Vec3(0, -280, _quib->node->Position().z), {.time = 1, .ease = Ease::InOutQuad});
    co_await Say(_quib, "quibOutro1", 0.25f);
    co_await Say(_quib, "quibOutro2", 0.75f);
}

QUIMBOR_COMPONENT(W05R01A02);
QUIMBOR_SLOT(W05R01A02, RPW05R01A02);

}  // namespace quimbor
