/*
 * Runs the sentence exercise from loading to the closing answer. Next() fills one row of gaps with
 * the sentence in order and its pieces with the same words shuffled; OnDrop() compares the texts
 * of piece and gap, then starts CorrectSequence() or IncorrectSequence(). Either one opens another
 * turn or leads to AnswerSequence(), which moves on to the next sentence or finishes. The routines
 * share _currentKaraoke and the clip of _karaokeAudSrc, so both are set before a line is read. A
 * piece that is switched off counts as placed, and that is how the end of a sentence is
 * recognised.
 */
#include "templates/words/complete_sentence.h"

#include "core/utils/text.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_clip.h"
#include "engine/collision/collider.h"
#include "engine/render/camera.h"
#include "support/unicode.h"
#include "widgets/drag_piece.h"

namespace quimbor {
namespace {

// Rows exist for 3 to 7 words and lie in _wordsGO from index 0: a sentence of 5 words takes index
// 5 - 3 = 2, the child "5Words". Any other length makes the at() in Next() throw.
constexpr int kFirstRow = 3;
constexpr int kLastRow = 7;

Ref<RichText> TextOf(Ref<Node> holder) {
    return holder->Child("Text")->Get<RichText>();
}

void ShowText(Ref<Node> holder, bool show) {
    Utils::RenderGameObjectAndChilds(holder->Child("Text"), show);
}

}  // namespace

// Each mark is erased wherever it occurs, by its length in bytes, since "¿" and "¡" take two in
// UTF-8. "¿<sprite name=papa>?" becomes "papa". Capitals and accents stay, so "La" and "la" are
// two keys.
std::string CompleteSentence::WordKey(std::string word) {
    for (const std::string_view mark : {"<sprite name=", ">", ".", "¿", "?", "¡", "!"}) {
        for (std::size_t at; (at = word.find(mark)) != std::string::npos;) word.erase(at, mark.size());
    }
    return word;
}

float CompleteSentence::Bottom() {
    return Camera::Main()->ViewportToWorld({0.5f, 0}).y;
}

Routine<> CompleteSentence::LoadMedia() {
    co_await IBaseGameLogic::LoadMedia();
    const RPCompleteSentence& table = Table();
    LoadClip("error02", table.completeWordSentencePath + "Sentences/error02");
    LoadClip("error03", table.completeWordSentencePath + "Sentences/error03");
    LoadClip("sentenceIntro", table.completeWordSentencePath + "Sentences/sentenceIntro");
}

Routine<> CompleteSentence::LoadGameObjectsScripts() {
    co_await CompleteWordSentence::LoadGameObjectsScripts();
    const RPCompleteSentence& table = Table();
    for (int index : _selectedIndexes) {
        LoadClip(SentenceKey(index), table.audiosPath + SentenceKey(index));
        for (const std::string& word : table.stringArrayList.at(index)) {
            const std::string key = WordKey(word);
            // Sentences can share words. A key that is already loaded is left alone, so its first
            // occurrence decides the clip.
            if (_activityAudios.contains(key)) continue;
            const std::string suffix = Utils::ArrayContains(table.specialWords, key) ? "_" : "";
            // A word whose accent tells it from another ("papá", "papa") has its own clip under its written name, and a
            // picture whose name lacks the accent ("papa" for the father) its own in the activity's folder.
            const std::string written = table.wordsAudiosPath + ToLower(key) + suffix;
            const std::string pictured = table.audiosPath + ToLower(key);
            const bool ownPicture = word.starts_with("<sprite") && Assets::Exists<AudioClip>(pictured);
            // A picture's own clip comes first and takes no suffix, then the written spelling,
            // then the normalized one. The clip is stored under the key with its capitals, because
            // OnDrop() looks it up by WordKey() of the piece's text.
            LoadClip(key, ownPicture ? pictured
                          : Assets::Exists<AudioClip>(written)
                              ? written
                              : table.wordsAudiosPath + Utils::NormalizeString(key) + suffix);
        }
    }

    _spriteAsset = "Sprites/" + table.spriteAsset;
    _answerGO = _activityGameObject->Child("Answer");
    _questionGO = _activityGameObject->Child("Question");
    TextOf(_answerGO)->sprites = TextOf(_questionGO)->sprites = _spriteAsset;
    const float bottom = Bottom();
    for (int words = kFirstRow; words <= kLastRow; ++words) {
        _wordsGO.push_back(_activityGameObject->Child(fmt::format("{}Words", words)));
    }
    // Rows, answer and question keep their x and wait at the bottom edge, from which Rise()
    // fetches them. The rows are also inactive until Next() picks one by its length.
    for (const Ref<Node>& go : _wordsGO) go->SetXY({go->Position().x, bottom});
    _answerGO->SetXY({_answerGO->Position().x, bottom});
    _questionGO->SetXY({_questionGO->Position().x, bottom});
    for (const Ref<Node>& row : _wordsGO) row->SetActive(false);
}

Routine<> CompleteSentence::StartActivity() {
    _scoreScreen->perfectScore = Clips({"QuibGreatWork", "QuibPressFlashingArrow"});
    _quib->node->SetXY({_quib->node->Position().x, -200});
    // Intro() reads this line with this clip, so both are set before control passes to the
    // inherited activity.
    _currentKaraoke = _activityGameObject->Child("IntroText")->Get<ISimpleKaraokeTMP>();
    _karaokeAudSrc->clip = Clip("sentenceIntro");
    co_await CompleteWordSentence::StartActivity();
}

Routine<> CompleteSentence::Intro() {
    _state = INTRO;
    co_await OpenInstruction();
    _quib->PlayHappyTalk();
    co_await Silence();
    _quib->PlayHappyShut();

    const Ref<Node> introText = _currentKaraoke->node;
    _currentKaraoke->SetText(Table().introSentence);
    ResetKaraoke();
    Utils::RenderGameObjectAndChilds(introText, true);
    co_await Seconds(1);

    _quib->PlayHappyTalk();
    StartRoutine(QuibTraceKaraoke());
    // The inherited reading is started, not the override below, which would add a pause and a
    // reset of its own. Intro() times the reading by the clip's length instead, or by 0 seconds
    // without a clip.
    _cRoutine = StartRoutine(CompleteWordSentence::PlayCurrentKaraoke());
    co_await Seconds(_karaokeAudSrc->clip ? _karaokeAudSrc->clip->Length() : 0);
    // The exchange empties _cRoutine as it stops the routine, so no handle to a stopped routine
    // stays behind.
    std::exchange(_cRoutine, {}).Stop();
    // The routine may have been stopped just short of the end; this colours the line to its last
    // letter.
    _currentKaraoke->SetProgress(1);
    _quib->PlayHappyShut();
    co_await Seconds(1);
    ResetKaraoke();
    co_await Seconds(1);

    _quib->PlayHappyTalk();
    co_await Seconds(PlayIntroAudio());
    _quib->PlayHappyShut();
    co_await Seconds(1);

    _quib->node->SetActive(false);
    introText->SetActive(false);
    co_await CompleteWordSentence::Intro();
}

// A point runs from the centre of the first letter to that of the last at an even speed that fits
// the clip: 600 units in 4 seconds gives 150 units a second. Without a clip the speed is 0. An
// empty text returns at once, as there is no last letter to measure.
Routine<> CompleteSentence::QuibTraceKaraoke() {
    const Ref<RichText> text = _currentKaraoke->node->Get<RichText>();
    if (text->CharacterCount() == 0) co_return;
    const Vec2 last = text->CharacterRect(text->CharacterCount() - 1).Center();
    Vec2 point = text->CharacterRect(0).Center();
    const float length = _karaokeAudSrc->clip ? _karaokeAudSrc->clip->Length() : 0;
    const float speed = length > 0 ? glm::distance(point, last) / length : 0;
    _quib->StartEyeTracking(Vec3(point, 0));
    // This routine is started before the one that plays the clip, so it waits for the sound;
    // otherwise the loop below would end at once.
    co_await Until(Utils::LiveAudios);
    while (Utils::LiveAudios()) {
        const Vec2 ahead = last - point;
        const float step = speed * Time::Delta();
        // The last step lands exactly on the target, so the point can't overshoot, and a zero
        // vector is never normalized.
        point = glm::length(ahead) <= step ? last : point + glm::normalize(ahead) * step;
        _quib->StartEyeTracking(Vec3(point, 0));
        co_await NextFrame();
    }
    _quib->StopEyeTracking();
}

// The row of this many words; the whole sentence first stands in its gaps, as it is read.
Routine<> CompleteSentence::Next() {
    co_await CompleteWordSentence::Next();
    _state = INITIATING;
    // Pieces placed in the sentence before were switched off, and the same row may serve again.
    for (const Ref<Node>& piece : _drags) piece->SetActive(true);
    _drags.clear();

    const int index = _selectedIndexes.at(_progress);
    const Strings& entry = Entry();
    const int n = std::ssize(entry);
    // Only the pieces take the shuffled order. The gaps take theirs from the entry, so Gap(i)
    // holds word i of the sentence.
    const Strings words = Table().GetShuffledCloneAt(index);
    _sprite->SetImage(Table().spritesPath + SentenceKey());
    _sprite->visible = true;
    Utils::RenderGameObjectAndChilds(_activityGameObject->Child("Card"), true);
    _wordGO = _wordsGO.at(n - kFirstRow);
    _wordGO->SetActive(true);
    Utils::RenderGameObjectAndChilds(_wordGO, true);

    for (int i = 0; i < n; ++i) {
        const Ref<Node> piece = _wordGO->Child(fmt::format("Draggable{:02}", i));
        _drags.push_back(piece);
        TextOf(piece)->sprites = TextOf(Gap(i))->sprites = _spriteAsset;
        piece->Get<Sprite>()->SetSprite(words.at(i).starts_with("<sprite") ? "picture_piece" : "piece");
        KaraokeOf(piece)->SetText(words.at(i));
        KaraokeOf(Gap(i))->SetText(entry.at(i));
        // The sentence's first letter and its final mark, wherever they lie.
        const Ref<RichText> pieceText = TextOf(piece);
        // The shuffle loses the word's place, so a piece is recognised by its text; the gaps below
        // go by index.
        if (words.at(i) == entry.front()) ColorVertexOfTextMeshProAt(pieceText, 0, colors::kRed);
        if (words.at(i) == entry.back()) {
            ColorVertexOfTextMeshProAt(pieceText, pieceText->CharacterCount() - 1, colors::kRed);
        }
        const Ref<RichText> gapText = TextOf(Gap(i));
        if (i == 0) ColorVertexOfTextMeshProAt(gapText, 0, colors::kRed);
        if (i == n - 1) ColorVertexOfTextMeshProAt(gapText, gapText->CharacterCount() - 1, colors::kRed);
        Utils::RenderGameObjectAndChilds(piece, false);
        Utils::RenderGameObjectAndChilds(Gap(i), true);
        // OnDrop() switches off the collider of each gap it fills, so a row used before needs them
        // back.
        Gap(i)->Get<Collider>()->SetEnabled(true);
    }

    KaraokeOf(_answerGO)->SetText(Table().stringList.at(index));
    // ResetKaraoke() works on _currentKaraoke, so the answer is made current just long enough to
    // be marked. The question comes second because it must stay current for the reading below.
    _currentKaraoke = KaraokeOf(_answerGO);
    ResetKaraoke();
    _currentKaraoke = KaraokeOf(_questionGO);
    _currentKaraoke->SetText(Table().CombineStringsAt(index, " "));
    ResetKaraoke();

    _karaokeAudSrc->clip = Clip(SentenceKey());
    Utils::RenderGameObjectAndChilds(_questionGO, true);
    co_await Rise(_questionGO);
    co_await PlayCurrentKaraoke();
    co_await Seconds(1);
    co_await Rise(_wordGO);
    co_await Seconds(2);

    // Until now the sentence stood in the gaps as a model. From here the gaps keep their texts but
    // hide them, since OnDrop() compares against them.
    Utils::RenderGameObjectAndChilds(_questionGO, false);
    for (int i = 0; i < n; ++i) {
        Utils::RenderGameObjectAndChilds(_drags.at(i), true);
        ShowText(Gap(i), false);
    }
    OpenTurn();
}

// The speed equals the distance, so the way takes one second whatever its length: from y -400 to 0
// it is 400 units a second.
Routine<> CompleteSentence::Rise(Ref<Node> go) {
    const Vec3 middle{go->Position().x, 0, go->Position().z};
    co_await MoveGameObject(go, middle, glm::distance(go->Position(), middle));
}

Routine<> CompleteSentence::Sink(Ref<Node> go) {
    const Vec3 below{go->Position().x, Bottom(), go->Position().z};
    co_await MoveGameObject(go, below, glm::distance(go->Position(), below));
}

// Ends within 0.1 units of the target and then sets the exact place, so rounding can't keep the
// loop alive. The speed must be above 0 unless the node is already there.
Routine<> CompleteSentence::MoveGameObject(Ref<Node> go, Vec3 dest, float speed) {
    while (glm::distance(go->Position(), dest) > 0.1f) {
        const Vec3 ahead = dest - go->Position();
        const float step = speed * Time::Delta();
        go->SetPosition(glm::length(ahead) <= step ? dest : go->Position() + glm::normalize(ahead) * step);
        co_await NextFrame();
    }
    go->SetPosition(dest);
}

// Which letters are marked depends on the text of the current line. A whole sentence gets its
// first and last character, a single word only what it contributes: with "Mamá", "come", "pan."
// the first piece keeps its M, the last its full stop, and "come" nothing.
void CompleteSentence::ResetKaraoke() {
    if (!_currentKaraoke) return;
    _currentKaraoke->UndoColoring();
    const Ref<RichText> text = _currentKaraoke->node->Get<RichText>();
    const int count = text->CharacterCount();
    if (count == 0) return;
    const std::string& shown = _currentKaraoke->Text();
    const Color colour = _currentKaraoke->karaokeTextColor;
    // The introduction is tested first and needs no index. The other texts are looked up only
    // while _progress is within the selection, as at() would throw past its end.
    const bool whole =
        shown == Table().introSentence || (_progress < std::ssize(_selectedIndexes) &&
                                           (shown == Table().CombineStringsAt(_selectedIndexes.at(_progress), " ") ||
                                            shown == Table().stringList.at(_selectedIndexes.at(_progress))));
    const bool first = whole || (_progress < std::ssize(_selectedIndexes) && shown == Entry().front());
    const bool last = whole || (_progress < std::ssize(_selectedIndexes) && shown == Entry().back());
    if (first) _currentKaraoke->ColorAt(0, colour);
    if (last) _currentKaraoke->ColorAt(count - 1, colour);
}

// An empty text gives callers the index -1, which is ignored here.
void CompleteSentence::ColorVertexOfTextMeshProAt(Ref<RichText> tmp, int charIndex, Color colour) {
    if (charIndex >= 0 && charIndex < tmp->CharacterCount()) tmp->Paint(charIndex, colour);
}

// A reading that is cut short leaves its line partly coloured, so the marks are restored after the
// stop.
void CompleteSentence::StopInstructionCoroutinesKaraokes() {
    CompleteWordSentence::StopInstructionCoroutinesKaraokes();
    ResetKaraoke();
}

void CompleteSentence::OnDragStart(Ref<Node> drag) {
    _currentKaraoke = KaraokeOf(drag);
    ResetKaraoke();
}

// A tap reads the word aloud, a drop outside the gaps sends the pieces back, and neither costs a
// point. Only a drop on a gap is judged.
void CompleteSentence::OnDrop(Ref<Node> drop, const DropList& hits) {
    CompleteWordSentence::OnDrop(drop, hits);
    const Ref<ISimpleKaraokeTMP> piece = KaraokeOf(drop);
    _currentKaraoke = piece;
    ResetKaraoke();
    if (Tapped(drop)) {
        DraggableToInitialPosition(drop);
        ReadAside(piece, Clip(WordKey(piece->Text())));
        return EnableInteractions(true);
    }
    const Ref<Node> gap = ChosenGap(drop, hits);
    if (!gap) {
        PositionDrags();
        return EnableInteractions(true);
    }
    // The texts as they were set: the colouring never enters the comparison, so any gap of the same word takes it.
    if (piece->Text() == KaraokeOf(gap)->Text()) {
        // The piece goes home before it is switched off, so it lies in its place when the row is
        // used again.
        DraggableToInitialPosition(drop);
        drop->SetActive(false);
        gap->Get<Collider>()->SetEnabled(false);
        ShowText(gap, true);
        StartRoutine(CorrectSequence());
    } else {
        PositionDrags();
        StartRoutine(IncorrectSequence());
    }
}

// Counts words placed by the child and by PlaceForHer() alike, since both switch the piece off.
bool CompleteSentence::AnyPieceLeft() const {
    return std::ranges::any_of(_drags, [](const Ref<Node>& piece) { return piece->ActiveSelf(); });
}

Routine<> CompleteSentence::CorrectSequence() {
    _state = CORRECT;
    if (!AnyPieceLeft()) co_return co_await Completed();
    PlaySFXGood();
    OpenTurn();
}

Routine<> CompleteSentence::Completed() {
    co_await Right();
    co_await Silence();
    co_await Praise(0.5f);
    co_await AnswerSequence();
}

// Each miss costs a point, and the help grows with the misses: the word put in place, the instruction again, the
// sentence shown again, and at last the answer.
Routine<> CompleteSentence::IncorrectSequence() {
    // The piece is the parent of the karaoke's node. It is taken before the first wait, because
    // _currentKaraoke is shared and may point elsewhere afterwards.
    const Ref<Node> dropped = _currentKaraoke->node->Parent();
    co_await Miss();
    const int left = TurnPoints();
    if (left == 3) {
        co_await Say("QuibHint");
        PlaceForHer(dropped);
    } else if (left == 2) {
        co_await Seconds(PlayIntroAudio());
    } else if (left == 1) {
        co_await Say("error02");
        // The question rose to the middle in Next() and was merely hidden, so showing it is
        // enough.
        Utils::RenderGameObjectAndChilds(_questionGO, true);
    } else {
        co_await Say("error03");
        // Returns here because AnswerSequence() goes on by itself; the turn must not open again.
        co_return co_await AnswerSequence();
    }
    OpenTurn();
}

// The first gap of that word shows it, and keeps taking drops.
void CompleteSentence::PlaceForHer(Ref<Node> drop) {
    const std::string& word = KaraokeOf(drop)->Text();
    for (int i = 0; i < std::ssize(_drags); ++i) {
        if (KaraokeOf(Gap(i))->Text() != word) continue;
        ShowText(Gap(i), true);
        // Switched off, the piece counts as placed for AnyPieceLeft().
        drop->SetActive(false);
        return;
    }
}

Routine<> CompleteSentence::AnswerSequence() {
    _state = AUTO_COMPLETE;
    co_await CompleteWordSentence::AnswerSequence();
    // After the third miss the question is still showing in the middle, where the answer is about
    // to rise.
    Utils::RenderGameObjectAndChilds(_questionGO, false);
    for (const Ref<Node>& piece : _drags) piece->SetActive(false);
    for (int i = 0; i < std::ssize(_drags); ++i) {
        Gap(i)->Get<Collider>()->SetEnabled(true);
        ShowText(Gap(i), true);
    }
    _currentKaraoke = KaraokeOf(_answerGO);
    _karaokeAudSrc->clip = Clip(SentenceKey());
    Utils::RenderGameObjectAndChilds(_answerGO, true);
    co_await Rise(_answerGO);
    co_await PlayCurrentKaraoke();
    co_await Seconds(3);

    // Each of the three takes one second to sink, so they leave together, and waiting for the row
    // is enough to time them.
    StartRoutine(Sink(_questionGO));
    StartRoutine(Sink(_answerGO));
    co_await Sink(_wordGO);
    // Below the view a line would still show its top.
    Utils::RenderGameObjectAndChilds(_questionGO, false);
    Utils::RenderGameObjectAndChilds(_answerGO, false);
    for (const Ref<Node>& piece : _drags) piece->SetActive(true);
    _wordGO->SetActive(false);
    co_await NextOrFinish();
}

// The line stays fully coloured for a second, then goes back to its marks. The reset acts on
// whatever line is current by then.
Routine<> CompleteSentence::PlayCurrentKaraoke() {
    co_await CompleteWordSentence::PlayCurrentKaraoke();
    co_await Seconds(1);
    ResetKaraoke();
}

void CompleteSentence::OnSpriteClick() {
    CompleteWordSentence::OnSpriteClick();
    PlayAudioClip(Clip(SentenceKey()));
}

}  // namespace quimbor
