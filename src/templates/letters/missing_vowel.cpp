/*
 * Runs a game in which the child drags a vowel card into the gap at the start of a word. NextWord
 * picks the word, hides its first letter, says it and then opens the turn. OnDrop tells a tap from
 * a drop and hands a drop to the right or wrong sequence, which ends in another try or in
 * NextOrFinish. The current word and its vowel are shared by all these steps, and _state decides
 * whether cards, picture and hint respond.
 */
#include "templates/letters/missing_vowel.h"

#include "activity_frame/attention.h"
#include "karaoke/simple_karaoke.h"
#include "widgets/drag_piece.h"

namespace quimbor {

RPW02R02A03::RPW02R02A03() {
    audiosPath = "Sounds/World02/Road02/Activity03/";
    SetOpening("completar_palabras_con_vocal_falta", "ins_completa_arrastrando",
               "Completa la palabra arrastrando la vocal que le falta.");
    AddClips({{"hint", "mira_y_copia"}});
    AddClipsByName(words, kWordClips);
    for (const std::string& vowel : vowels) {
        clips[vowel] = Vowels::NameClip(vowel);
        // Two clips for each vowel: the plain key holds its name, heard when a card is tapped, and
        // "alt_" its sound, heard after a right answer.
        clips["alt_" + vowel] = Vowels::SoundClip(vowel);
    }
}

// Compares first bytes, so 'e' keeps the words in "a" and "e". The words must not be empty and
// must begin with a plain lowercase vowel.
void RPW02R02A03::OfferWordsUpTo(char vowel) {
    std::erase_if(words, [vowel](const std::string& word) { return word.front() > vowel; });
}

namespace {

// Shrinks back to its own size, however often it is begun.
void Swell(Ref<Node> node, float scale) {
    // The scale is set outright and not multiplied, so repeated calls do not add up.
    node->localScale = {scale, scale, 1};
    Tween::ScaleTo(node, 1);
}

}  // namespace

QUIMBOR_COMPONENT(W02R02A03);

void W02R02A03::Declare(Schema& schema) {
    IBaseGameLogic::Declare(schema);
    schema.Field("word", _dropZoneTMP);
    schema.Field("picture", _objectSprite);
    schema.Field("hintPanel", _hintRectangle);
    schema.Field("hintText", _hintTMP);
    schema.Message("ObjectPressed", &W02R02A03::ObjectPressed);
    schema.Message("OnHintTextClick", &W02R02A03::OnHintTextClick);
}

Routine<> W02R02A03::LoadGameObjectsScripts() {
    _dragDropScript = node->Get<IDragDrop2dTK>();
    AcceptDrops(*this, _dragDropScript, &W02R02A03::OnDrop);
    for (const std::string& vowel : Table().vowels) {
        // The card's node name is the vowel itself. OnDrop relies on this, both as a clip key and
        // to compare with the answer.
        node->Child("Vowels/" + vowel)->Get<RichText>()->text = Vowels::Colored(vowel);
        node->Child("Loop" + vowel)->Get<RichText>()->text = Vowels::Colored(vowel);
    }
    co_await IBaseGameLogic::LoadGameObjectsScripts();
}

Routine<> W02R02A03::StartActivity() {
    _state = INTRO;
    _progressLimit = 8;
    ShowDrags(false);
    EnableInteractions(false);
    co_await IBaseGameLogic::StartActivity();

    co_await GiveInstruction();
    co_await NextWord();
}

void W02R02A03::EnableInteractions(bool enable) {
    // The base class still gets the caller's own `enable`, while the cards, picture and hint also
    // need the GAME state.
    const bool open = enable && _state == GAME;
    _dragDropScript->enable = open;
    _objectSprite->node->Get<Button>()->SetEnabled(open);
    // Visibility is read at this moment, so the hint has to be shown before interactions are
    // enabled for its button to work.
    _hintTMP->node->Get<Button>()->SetEnabled(open && _hintTMP->visible);
    IBaseGameLogic::EnableInteractions(enable);
}

void W02R02A03::NextTurn() {
    StartRoutine(NextWord());
}

Routine<> W02R02A03::NextWord() {
    BeginTurn();
    _currentWord = Vowels::NextOption(Table().words, _currentWord);
    // Takes one byte, so an accented first letter would be cut in half. "oso" gives "o".
    _currentVowel = _currentWord.substr(0, 1);
    TransformVowelInWordToDropZoneAtIndex(0);
    ShowObjectText(true);

    // The state is not GAME while the word is spoken, and the cards appear only once it has been
    // heard.
    _state = AUDIO_VO;
    co_await Say(_currentWord);
    ShowDrags(true);
    OpenTurn();
}

void W02R02A03::OnDrop(Ref<Node> card, const DropList& dropZones) {
    StopInstructionCoroutinesKaraokes();
    const Ref<DragPiece> piece = DragPiece::Of(card);
    // Read before the card is sent home, since its position is what tells a tap from a drag.
    const bool tapped = piece->NearHome();
    DragsToPosition(card);

    // A card let go away from both its home and the box just glides back, without counting as an
    // answer.
    if (tapped) {
        Play(card->name);
    } else if (FirstZone(dropZones)) {
        CloseTurn();
        StartRoutine(card->name == _currentVowel ? CorrectSequence() : ErrorSequence());
    }
}

void W02R02A03::ObjectPressed() {
    StopInstructionCoroutinesKaraokes();
    Play(_currentWord);
}

void W02R02A03::OnHintTextClick() {
    Swell(_hintTMP->node, 2);
    ObjectPressed();
}

Routine<> W02R02A03::CorrectSequence() {
    ShowDrags(false);
    // The box goes from the whole word to the word with its vowel coloured while the sound is
    // heard, then back to plain as the word is said.
    CompleteObjectText();
    co_await Right(0.5f);

    ShowHint(false);
    Swell(_dropZoneTMP->node, 1.1f);
    _dropZoneTMP->SetText(Utils::colorLetterAt(_currentWord, 0, Vowels::ColorOf(_currentVowel)));
    co_await Say("alt_" + _currentVowel, 0.3f);
    CompleteObjectText();
    co_await Seconds(0.5f);
    co_await Say(_currentWord, 1);
    co_await NextOrFinish();
}

// The first miss is free.
Routine<> W02R02A03::ErrorSequence() {
    // Kept from before Miss is called, because the rest of the routine depends on what the count
    // was then.
    const bool firstMiss = TurnMisses() == 0;
    const bool again = co_await Miss(0, firstMiss ? 0 : 1);
    ShowHint(false);
    co_await Seconds(1.5f);
    if (!again) {
        co_await ShowAnswer();
        // Leaves here, so the turn is not opened again once the answer has been given.
        co_return co_await NextOrFinish();
    }

    if (firstMiss) co_await Say("QuibTryAgain", 0.5f);
    ShowHint(true);
    co_await Say("hint");
    // After the first miss the hint is only a glimpse; after later ones it stays up while the
    // child tries again.
    if (firstMiss) {
        co_await Seconds(1);
        ShowHint(false);
    }
    OpenTurn();
}

// The vowel blinks in the box while the word is said.
Routine<> W02R02A03::ShowAnswer() {
    // Started without waiting, so that the blinking and the voice run together.
    StartRoutine(VowelSolutionLoop(node->Child("Loop" + _currentVowel), 0.2f, 6));
    co_await Say(_currentWord, 2.5f);
}

// The picture, and the whole word in the hint, which stays hidden until a miss.
void W02R02A03::ShowObjectText(bool show) {
    _objectSprite->SetSprite(_currentWord);
    _objectSprite->visible = show;
    _hintTMP->text = _currentWord;
}

void W02R02A03::CompleteObjectText() {
    _dropZoneTMP->SetText(_currentWord);
}

void W02R02A03::TransformVowelInWordToDropZoneAtIndex(int index) {
    // Works on a copy, because _currentWord must stay whole for the voice, the hint and the
    // finished box. "oso" becomes the drop zone's sprite followed by "so".
    _dropZoneTMP->SetText(std::string(_currentWord).replace(index, 1, Table().dropZoneSprite));
}

void W02R02A03::ShowDrags(bool show) {
    for (const Ref<Node>& card : node->Child("Vowels")->Children()) {
        Utils::RenderGameObjectAndChilds(card, show);
        // Only the background swells, so the card's own scale is left alone.
        if (show) Swell(card->Child("Background"), 1.2f);
    }
}

void W02R02A03::ShowHint(bool show) {
    ShowHintRectangleRender(show);
    ShowHintText(show);
}

void W02R02A03::DragsToPosition(Ref<Node> card) {
    DragPiece::Of(card)->GlideHome(1);
}

Routine<> W02R02A03::VowelSolutionLoop(Ref<Node> target, float frequency, int loops) {
    // Blink takes the count before the time: 0.2 and 6 from ShowAnswer arrive as 7 and 0.2.
    co_await Blink(target->Get<Renderer>(), loops + 1, frequency);
}

}  // namespace quimbor
