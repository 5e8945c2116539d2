/*
 * Runs the syllable exercise: a word is shown and read, its syllables are heard one by one in
 * their gaps, and then they must be dragged back in order. Next() prepares the word and opens the
 * turn, OnDrop() judges a piece, and the two sequences either open the turn again or start
 * AnswerSequence(). _stringIndex is the syllable awaited, _currentWord the joined word that also
 * names its picture and clip, and _activeDropZoneGroup the row of gaps in use. The gaps keep their
 * texts while hidden, because drops are compared against them.
 */
#include "templates/words/complete_word.h"

#include "engine/collision/collider.h"
#include "engine/input/button.h"
#include "widgets/drag_piece.h"

namespace quimbor {

Routine<> CompleteWord::LoadMedia() {
    co_await IBaseGameLogic::LoadMedia();
    const RPCompleteWord& table = Table();
    for (const std::string& syllable : table.uniqueSyllables) LoadClip(syllable, table.syllablesAudiosPath + syllable);
    // A special syllable has a second clip under its name with "_" added, the key that
    // SyllableClip() asks for.
    for (const std::string& syllable : table.uniqueSpecialSyllables) {
        LoadClip(syllable + "_", table.syllablesAudiosPath + syllable + "_");
    }
    LoadClip("youNext", table.completeWordSentencePath + "youNext");
    LoadClip("outro", table.syllablesAudiosPath + "outro");
}

Routine<> CompleteWord::LoadGameObjectsScripts() {
    co_await CompleteWordSentence::LoadGameObjectsScripts();
    for (int index : _selectedIndexes) {
        const std::string word = Table().CombineStringsAt(index, "");
        LoadClip(word, Table().audiosPath + word);
    }

    // Group 0 holds the gaps for two syllables, so a word of n syllables uses group n - 2. Each
    // gap's button reports to this node with the gap as its origin.
    for (int i = 0; i < std::ssize(_dropZonesGroups); ++i) {
        _dropZonesGroups.at(i) = _activityGameObject->Child(fmt::format("DropZones{}Syllables", i + 2));
        for (const Ref<Node>& gap : _dropZonesGroups.at(i)->Children()) {
            const Ref<Button> button = gap->Get<Button>();
            button->origin = gap;
            button->target = node;
            button->message = "OnDropZoneClick";
        }
    }
    RenderDropZonesGroups(false);
    EnableButtonsDropZonesGroups(false);
    _answerRectangle = _activityGameObject->Child("AnswerRectangle");
    _drags = _activityGameObject->Child("Draggables")->Children();
    for (const Ref<Node>& piece : _drags) Utils::RenderGameObjectAndChilds(piece, false);
}

Routine<> CompleteWord::StartActivity() {
    _scoreScreen->perfectScore = Clips({"outro", "QuibToNextChallenge", "QuibPressFlashingArrow"});
    co_await CompleteWordSentence::StartActivity();
}

Routine<> CompleteWord::Intro() {
    _state = INTRO;
    co_await OpenInstruction();
    _quib->PlayHappyTalk();
    co_await Silence();
    _quib->PlayHappyShut();
    co_await Seconds(2);
    co_await CompleteWordSentence::Intro();
}

Routine<> CompleteWord::Next() {
    co_await CompleteWordSentence::Next();
    _state = AUDIO_VO;
    // Pieces placed in the last word are inactive, and RenderDraggables() skips those, so they are
    // activated first. Their texts stay blank while the word is presented.
    ActivateDraggables(true);
    CleanDraggablesText();
    RenderDraggables(true);
    RenderDropZonesGroups(false);
    EnableButtonsDropZonesGroups(false);

    const Strings& entry = Entry();
    _currentWord = fmt::to_string(fmt::join(entry, ""));
    // The picture and its word come in together: no picture stands beside the word before.
    _sprite->SetImage(Table().spritesPath + _currentWord);
    ShowWord();
    Utils::RenderGameObjectAndChilds(_activityGameObject->Child("Card"), true);
    _sprite->visible = true;
    co_await Seconds(0.5);
    co_await ReadWord();
    co_await Seconds(0.5);

    Utils::RenderGameObjectAndChilds(_answerRectangle, false);
    // With false, the one group named as the exception is switched on and the others off: three
    // syllables give 3 - 2 = 1, "DropZones3Syllables". The lookup below depends on it, as it
    // returns the first active group.
    SetActiveDropZonesGroups(false, std::ssize(entry) - 2);
    _activeDropZoneGroup = GetActiveDropZoneGroup();
    for (const Ref<Node>& gap : _activeDropZoneGroup->Children()) KaraokeOf(gap)->SetText("");
    for (int i = 0; i < std::ssize(entry); ++i) {
        SetDropZoneAlpha(i, 1);
        co_await ReadSyllable(i);
    }

    co_await Seconds(0.5);
    // Gap 0 keeps its full alpha: it is the one awaited, and the paler ones come later.
    for (int i = 1; i < std::ssize(entry); ++i) SetDropZoneAlpha(i, 0.5f);
    // Hidden, not cleared: OnDrop() still needs the syllables as texts.
    ShowActiveDropZoneGroupTexts(false);
    SetDraggablesTexts();
    co_await NextFrame();

    RenderDraggables(true);
    EnableActiveDropZoneGroupColliders(true);
    OpenTurn();
}

// The whole word on the writing lines.
void CompleteWord::ShowWord() {
    Utils::RenderGameObjectAndChilds(_answerRectangle, true);
    KaraokeOf(_answerRectangle)->SetText(_currentWord);
}

Routine<> CompleteWord::ReadWord() {
    ShowWord();
    co_await Read(KaraokeOf(_answerRectangle), Clip(_currentWord));
}

// The gap shows its syllable as it is heard.
Routine<> CompleteWord::ReadSyllable(int index) {
    const Ref<Node> gap = Gap(index);
    const Ref<ISimpleKaraokeTMP> karaoke = KaraokeOf(gap);
    const std::string& syllable = Entry().at(index);
    karaoke->SetText(syllable);
    Utils::RenderGameObjectAndChilds(gap, true);
    co_await Read(karaoke, SyllableClip(syllable));
}

// Line and clip are both set before the reading starts, since PlayCurrentKaraoke() takes no
// arguments.
Routine<> CompleteWord::Read(Ref<ISimpleKaraokeTMP> karaoke, AudioClipRef clip) {
    _currentKaraoke = karaoke;
    _karaokeAudSrc->clip = std::move(clip);
    co_await PlayCurrentKaraoke();
}

// The same syllable may sound different in one word. If the table pairs "casa" with "sa", that
// word plays "sa_" and the others plain "sa". It relies on _currentWord, which Next() sets before
// the first syllable is read.
AudioClipRef CompleteWord::SyllableClip(const std::string& syllable) const {
    for (const auto& [word, special] : Table().specialSyllables) {
        if (word == _currentWord && special == syllable) return Clip(syllable + "_");
    }
    return Clip(syllable);
}

// Starts from the word's own syllables, repeats included, and adds random others until each piece
// has one: two syllables and six pieces mean four others. An addition never equals one already
// there, so uniqueSyllables must hold enough different ones to fill the tray, or the loop doesn't
// end.
void CompleteWord::SetDraggablesTexts() {
    Strings syllables = Entry();
    const Strings& others = Table().uniqueSyllables;
    while (syllables.size() < _drags.size()) {
        const std::string& other = others.at(Random::Range(0, std::ssize(others)));
        if (!Utils::ArrayContains(syllables, other)) syllables.push_back(other);
    }
    syllables = Utils::ShuffleList(syllables);
    for (std::size_t i = 0; i < _drags.size(); ++i) KaraokeOf(_drags[i])->SetText(syllables[i]);
}

void CompleteWord::OnDrop(Ref<Node> drop, const DropList& hits) {
    CompleteWordSentence::OnDrop(drop, hits);
    const Ref<ISimpleKaraokeTMP> piece = KaraokeOf(drop);
    if (Tapped(drop)) {
        DraggableToInitialPosition(drop);
        ReadAside(piece, SyllableClip(piece->Text()));
        return EnableInteractions(true);
    }
    const Ref<Node> gap = ChosenGap(drop, hits);
    if (!gap) {
        PositionDrags();
        return OpenTurn();
    }
    // The texts as they were set: colouring never enters the comparison.
    const Ref<ISimpleKaraokeTMP> gapText = KaraokeOf(gap);
    // Matching the gap isn't enough; the syllable must also be the one awaited. In "casa", "sa"
    // dropped on the second gap first is a miss.
    if (piece->Text() == gapText->Text() && piece->Text() == Entry().at(_stringIndex)) {
        DraggableToInitialPosition(drop);
        drop->SetActive(false);
        gap->Get<Collider>()->SetEnabled(false);
        gapText->node->Get<RichText>()->visible = true;
        StartRoutine(CorrectSequence());
    } else {
        PositionDrags();
        StartRoutine(IncorrectSequence());
    }
}

// For all but the last syllable the inherited sequence runs first, and _stringIndex is read again
// after it to light the gap then awaited. For the last one the index moves past the end and the
// answer follows.
Routine<> CompleteWord::CorrectSequence() {
    if (_stringIndex + 1 < std::ssize(Entry())) {
        co_await CompleteWordSentence::CorrectSequence();
        SetDropZoneAlpha(_stringIndex, 1);
        co_return OpenTurn();
    }
    ++_stringIndex;
    co_await Right();
    _state = AUDIO_VO;
    StartRoutine(AnswerSequence());
}

Routine<> CompleteWord::IncorrectSequence() {
    if (_stringIndex == 0) co_return co_await Demonstrate();
    // True from Miss() means another try, after the word is heard again; false leads to the
    // answer.
    if (co_await Miss()) co_return co_await ReplayTheWord();
    _state = AUTO_COMPLETE;
    StartRoutine(AnswerSequence());
}

// Before any syllable is placed a miss costs nothing: the word is read, and Quimbor places its first syllable.
Routine<> CompleteWord::Demonstrate() {
    co_await Miss(0, 0);
    // The gaps give way to the writing lines while the whole word is read, and come back
    // afterwards.
    _activeDropZoneGroup->SetActive(false);
    co_await ReadWord();
    co_await Seconds(1);
    Utils::RenderGameObjectAndChilds(_answerRectangle, false);
    _activeDropZoneGroup->SetActive(true);

    const std::string& first = Entry().front();
    for (const Ref<Node>& piece : _drags) {
        if (piece->Active() && KaraokeOf(piece)->Text() == first) {
            piece->SetActive(false);
            // Stops at the first match, so a word that repeats its first syllable loses one piece
            // only.
            break;
        }
    }
    for (int i = 0; i < _activeDropZoneGroup->ChildCount(); ++i) {
        const Ref<ISimpleKaraokeTMP> gap = KaraokeOf(Gap(i));
        if (gap->Text() != first) continue;
        SetDropZoneAlpha(i, 1);
        gap->node->Get<RichText>()->visible = true;
        co_await Read(gap, SyllableClip(first));
        break;
    }
    co_await Seconds(1);
    co_await Seconds(PlayAudioClip(Clip("youNext")) + 1);
    // The first syllable is now done, so the second gap is lit. There is one, as the smallest
    // group has two gaps.
    ++_stringIndex;
    SetDropZoneAlpha(_stringIndex, 1);
    OpenTurn();
}

// The whole word, syllable by syllable; then the gaps still to fill are empty again.
Routine<> CompleteWord::ReplayTheWord() {
    const int count = std::ssize(Entry());
    for (int i = 0; i < count; ++i) {
        SetDropZoneAlpha(i, 1);
        Gap(i)->Child("Text")->Get<RichText>()->visible = true;
        co_await Read(KaraokeOf(Gap(i)), SyllableClip(Entry().at(i)));
    }
    // Syllables already placed stay visible. With one of three placed, gap 1 is emptied at full
    // alpha as the next to fill, and gap 2 at half.
    for (int i = _stringIndex; i < count; ++i) {
        Gap(i)->Child("Text")->Get<RichText>()->visible = false;
        SetDropZoneAlpha(i, i == _stringIndex ? 1 : 0.5f);
    }
    OpenTurn();
}

Routine<> CompleteWord::AnswerSequence() {
    co_await CompleteWordSentence::AnswerSequence();
    ActivateDraggables(false);
    EnableActiveDropZoneGroupColliders(false);
    for (int i = 0; i < _activeDropZoneGroup->ChildCount(); ++i) {
        SetDropZoneAlpha(i, 1);
        Gap(i)->Child("Text")->Get<RichText>()->visible = true;
        co_await Read(KaraokeOf(Gap(i)), SyllableClip(Entry().at(i)));
        co_await Seconds(0.5);
        // The colouring is taken off before the next gap is read, so one syllable at a time stands
        // out.
        KaraokeOf(Gap(i))->UndoColoring();
    }
    // AUTO_COMPLETE marks an answer given after too many misses: the filled gaps stay in view.
    // Otherwise -1 matches no group, all the gaps go, and the whole word is read on the writing
    // lines.
    if (_state != AUTO_COMPLETE) {
        SetActiveDropZonesGroups(false, -1);
        co_await ReadWord();
    }
    co_await Seconds(3);
    co_await NextOrFinish();
}

void CompleteWord::OnSpriteClick() {
    CompleteWordSentence::OnSpriteClick();
    PlayAudioClip(Clip(_currentWord));
}

// Sets each group to `active`, except the one at `exception`, which gets the opposite. An index
// that fits no group, such as -1, treats them all alike.
void CompleteWord::SetActiveDropZonesGroups(bool active, int exception) {
    for (int i = 0; i < std::ssize(_dropZonesGroups); ++i)
        _dropZonesGroups.at(i)->SetActive(active != (i == exception));
}

// Null when no group is on, as after a call with false and -1.
Ref<Node> CompleteWord::GetActiveDropZoneGroup() const {
    for (const Ref<Node>& group : _dropZonesGroups) {
        if (group->ActiveSelf()) return group;
    }
    return nullptr;
}

void CompleteWord::RenderDropZonesGroups(bool render) {
    for (const Ref<Node>& group : _dropZonesGroups) Utils::RenderGameObjectAndChilds(group, render);
}

void CompleteWord::EnableButtonsDropZonesGroups(bool enable) {
    for (const Ref<Node>& group : _dropZonesGroups) Utils::EnableTk2dButtonGameObjectAndChilds(group, enable);
}

void CompleteWord::ActivateDraggables(bool activate) {
    for (const Ref<Node>& piece : _drags) piece->SetActive(activate);
}

// Inactive pieces are skipped, so those already placed are left as they are.
void CompleteWord::RenderDraggables(bool render) {
    for (const Ref<Node>& piece : _drags) {
        if (piece->Active()) Utils::RenderGameObjectAndChilds(piece, render);
    }
}

void CompleteWord::CleanDraggablesText() {
    for (const Ref<Node>& piece : _drags) KaraokeOf(piece)->SetText("");
}

void CompleteWord::ShowActiveDropZoneGroupTexts(bool show) {
    for (const Ref<Node>& gap : _activeDropZoneGroup->Children()) gap->Child("Text")->Get<RichText>()->visible = show;
}

void CompleteWord::EnableActiveDropZoneGroupColliders(bool enable) {
    for (const Ref<Node>& gap : _activeDropZoneGroup->Children()) gap->Get<Collider>()->SetEnabled(enable);
}

// Fades the gap's sprite alone; its text is shown or hidden separately. Full alpha marks gaps that
// are filled or awaited, half those still to come.
void CompleteWord::SetDropZoneAlpha(int index, float alpha) {
    Gap(index)->Get<Sprite>()->color.a = alpha;
}

}  // namespace quimbor
