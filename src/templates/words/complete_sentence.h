#pragma once

#include "templates/words/complete_word_sentence.h"

namespace quimbor {

// A sentence is shown with its picture and read; then its words lie shuffled in a tray and the child drags each into
// its gap. Words that are pictures stand in the sentence as inline pictures, and the sentence's first letter and its
// final mark stay coloured. Each miss costs a point and brings more help: Quimbor places the word himself, the
// instruction is heard again, the sentence is shown again, and at last the answer is shown.
class CompleteSentence : public GameLogic<RPCompleteSentence, CompleteWordSentence> {
protected:
    Routine<> StartActivity() override;
    void StopInstructionCoroutinesKaraokes() override;
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> Intro() override;
    Routine<> Next() override;
    void OnDragStart(Ref<Node> drag) override;
    void OnDrop(Ref<Node> drop, const DropList& hits) override;
    Routine<> CorrectSequence() override;
    Routine<> IncorrectSequence() override;
    Routine<> AnswerSequence() override;
    Routine<> PlayCurrentKaraoke() override;
    void OnSpriteClick() override;

    // The mascot's eyes follow the line as it is read.
    Routine<> QuibTraceKaraoke();
    // Straight there at `speed` units a second.
    static Routine<> MoveGameObject(Ref<Node> go, Vec3 dest, float speed);
    // Clears the colouring, and marks again the sentence's first letter and its final mark.
    void ResetKaraoke();
    static void ColorVertexOfTextMeshProAt(Ref<RichText> tmp, int charIndex, Color colour);

    // The key of a word's clip: the word without picture tags or marks.
    static std::string WordKey(std::string word);
    std::string SentenceKey() const { return SentenceKey(_selectedIndexes.at(_progress)); }
    static std::string SentenceKey(int index) { return fmt::format("sentence{:02}", index); }
    Ref<Node> Gap(int index) const { return _wordGO->Child(fmt::format("DropZone{:02}", index)); }
    // Where the rows, the question and the answer wait: below the bottom of the view.
    static float Bottom();
    // Brings it up to the middle, or down out of sight, in a second.
    static Routine<> Rise(Ref<Node> go);
    static Routine<> Sink(Ref<Node> go);

    Ref<Node> _answerGO, _questionGO, _wordGO;
    std::vector<Ref<Node>> _wordsGO;
    // The folder of the pictures that stand for words.
    std::string _spriteAsset;

private:
    // After the first miss Quimbor puts the dropped word in its gap.
    void PlaceForHer(Ref<Node> drop);
    // The sentence is complete: its points, the star and the praise, then the answer.
    Routine<> Completed();
    bool AnyPieceLeft() const;
};

}  // namespace quimbor
