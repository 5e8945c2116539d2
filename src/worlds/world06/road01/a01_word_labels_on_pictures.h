#pragma once

#include "activity_frame/base_game_logic.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

class ISimpleKaraokeTMP;

struct RPW06R01A01 : ResourcePathsActivity {
    RPW06R01A01();

    static constexpr int kQuizzes = 8;
    // The one quiz whose labels keep the table's order; its long answer stands in the middle, on the large label.
    static constexpr int kFixedQuiz = 6;

    Strings quizAudios;
    // Per quiz, the words of its three labels, left to right before they are shuffled.
    std::vector<std::array<int, 3>> optionIndexes;
    // As shown, and as keys: a key names the word's clip and, for a right answer, the picture.
    Strings optionWords, optionKeywords;
    std::array<int, kQuizzes> correctIndexes{};
};

// Eight pictures of the pottery village, one at a time in a frame, each with three word labels below it. A clip asks
// for the picture and the child drags the label that names it onto the frame: 2 points at once, 1 after a miss; at
// the second miss the right label blinks and is read for none. A label let go where it lay is read with its letters
// lighting up; a press on the frame asks again.
class W06R01A01 : public GameLogic<RPW06R01A01> {
public:
    void Declare(Schema& schema) override;

    // The words of the three labels, left to right.
    std::array<int, 3> ShownOptions() const { return _optionIndexes.at(CurrentQuiz()); }
    int CurrentQuiz() const { return _quizIndexes.at(std::min(_progress, RPW06R01A01::kQuizzes - 1)); }

protected:
    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;

private:
    Routine<> NextQuiz();
    void RepositionDrags();
    void SetForm(Ref<Node> label, bool large);
    void OnDragStart(Ref<Node> label);
    void OnDropDraggable(Ref<Node> label, const DropList& dropZones);
    Routine<> Correct(Ref<Node> label);
    Routine<> Wrong(Ref<Node> label);
    Routine<> LoopHighlight();
    // Reads a clip on the activity's source while `_currentKaraoke` colours along.
    Routine<> PlayCurrentKaraoke(AudioClipRef clip);
    Routine<> ReturnToInitPosition(Ref<Node> label);
    Routine<> OnFramePressed(Ref<Node> frame);
    void ReadLabel(Ref<Node> label, const std::string& key);
    void EnableQuib(bool enable);
    void EnableFrame(bool enable);
    int LabelIndex(Ref<Node> label) const;
    const std::string& RightKeyword() const;

    std::vector<Ref<Node>> _drags;
    std::vector<AudioClipRef> _audioQuizzes;
    std::vector<Vec3> _dragsInitPositions;
    std::vector<std::array<int, 3>> _optionIndexes;
    std::vector<int> _quizIndexes;
    Strings _textOptions, _textKeywords;
    std::array<int, RPW06R01A01::kQuizzes> _correctIndexes{};
    Ref<IDragDrop2dTK> _dragDrop;
    Ref<ISimpleKaraokeTMP> _currentKaraoke;
    RoutineHandle _currentKaraokeSequence;
    Ref<Node> _dragHighlight, _spriteObject, _backgroundObject, _frameObject, _quib;
    Ref<QuimborHeadFront> _quibScript;
};

}  // namespace quimbor
