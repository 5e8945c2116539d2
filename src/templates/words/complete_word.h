#pragma once

#include "templates/words/complete_word_sentence.h"

namespace quimbor {

// A picture and its word are shown and read; the word's syllables appear one by one in their gaps as each is heard,
// and then the child drags them from the tray into the gaps, in the word's order. A miss before the first syllable
// is placed costs nothing: Quimbor places that one himself. After one the word is heard again syllable by syllable,
// and it is worth a point less; a second completes it for her. A syllable barely moved is read out, and a tap on the
// picture says the word.
class CompleteWord : public GameLogic<RPCompleteWord, CompleteWordSentence> {
protected:
    Routine<> LoadMedia() override;
    // Also loads the clips of the words drawn.
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    Routine<> Intro() override;
    Routine<> Next() override;
    void OnDrop(Ref<Node> drop, const DropList& hits) override;
    Routine<> CorrectSequence() override;
    Routine<> IncorrectSequence() override;
    Routine<> AnswerSequence() override;
    void OnSpriteClick() override;

    // Only group `exception` is active for (false, exception); none for (false, -1).
    void SetActiveDropZonesGroups(bool active, int exception);
    Ref<Node> GetActiveDropZoneGroup() const;
    void RenderDropZonesGroups(bool render);
    void EnableButtonsDropZonesGroups(bool enable);
    void ActivateDraggables(bool activate);
    void RenderDraggables(bool render);
    void CleanDraggablesText();
    void ShowActiveDropZoneGroupTexts(bool show);
    void EnableActiveDropZoneGroupColliders(bool enable);
    void SetDropZoneAlpha(int index, float alpha);
    // The word's syllables, and others of the table, on the tray in any order.
    void SetDraggablesTexts();

    // The clip of a syllable of the current word: its own, or the other way it is said in this word.
    AudioClipRef SyllableClip(const std::string& syllable) const;
    Ref<Node> Gap(int index) const { return _activeDropZoneGroup->Child(index); }
    // Reads the karaoke's text with that clip, and waits for the read.
    Routine<> Read(Ref<ISimpleKaraokeTMP> karaoke, AudioClipRef clip);
    void ShowWord();
    Routine<> ReadWord();
    Routine<> ReadSyllable(int index);

    // The syllables of the entry, joined.
    std::string _currentWord;
    Ref<Node> _activeDropZoneGroup;
    // For words of 2, 3, 4 and 5 syllables.
    std::array<Ref<Node>, 4> _dropZonesGroups;
    Ref<Node> _answerRectangle;

private:
    Routine<> Demonstrate();
    Routine<> ReplayTheWord();
};

}  // namespace quimbor
