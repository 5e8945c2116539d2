#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/render/sprite.h"
#include "karaoke/simple_karaoke.h"
#include "templates/words/word_tables.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// What completing a word and ordering a sentence share: the board and the mascot, the drag of pieces from a tray
// into gaps, which entries of the table are played and in which order, and the read-aloud with colouring. What a drop
// means is the template's.
class CompleteWordSentence : public GameLogic<RPCompleteWordSentence> {
public:
    void Declare(Schema& schema) override;

protected:
    // Releases within this of a piece's home are taps on it, and drops count only this near a gap's centre.
    static constexpr float kMinDist = 50;

    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    // Dragging and the picture follow only in GAME, and switch off in any state.
    void EnableInteractions(bool enable) override;
    void NextTurn() override { StartRoutine(Next()); }

    virtual Routine<> Intro();
    // A new exercise: its points and the first piece to place.
    virtual Routine<> Next();
    // After the pick-up has stopped what was said and lifted the piece.
    virtual void OnDragStart(Ref<Node>) {}
    virtual void OnDrop(Ref<Node> drop, const DropList& hits);
    virtual Routine<> CorrectSequence();
    virtual Routine<> IncorrectSequence();
    virtual Routine<> AnswerSequence();
    // Reads the source's clip, colouring `_currentKaraoke` as it goes.
    virtual Routine<> PlayCurrentKaraoke();
    virtual void OnDropZoneClick(Ref<Node> dropZone);
    virtual void OnSpriteClick();
    // Puts the piece home at once.
    virtual void DraggableToInitialPosition(Ref<Node> drag);
    // Every piece still in play that is away from its home glides back to it.
    void PositionDrags();

    // Whether the piece was let go so near its home that it was only tapped.
    bool Tapped(Ref<Node> drag) const;
    // Of those hit, the gap nearest to the piece and nearer than kMinDist; none when there is none.
    static Ref<Node> ChosenGap(Ref<Node> drag, const DropList& hits);
    static Ref<ISimpleKaraokeTMP> KaraokeOf(Ref<Node> holder) {
        return holder->Child("Text")->Get<ISimpleKaraokeTMP>();
    }
    // The entry being played.
    const Strings& Entry() const { return Table().stringArrayList.at(_selectedIndexes.at(_progress)); }
    // Reads `karaoke`'s text with `clip`; the read is held in `_cRoutine`, so a pick-up cuts it short.
    void ReadAside(Ref<ISimpleKaraokeTMP> karaoke, AudioClipRef clip);

    // The place in the entry of the next piece to place.
    int _stringIndex = 0;
    // The entries played, in play order; `_progress` counts along it.
    std::vector<int> _selectedIndexes;
    Ref<Node> _activityGameObject;
    std::vector<Ref<Node>> _drags;
    Ref<Sprite> _sprite;
    Ref<AudioSource> _karaokeAudSrc;
    Ref<IDragDrop2dTK> _dragDropScript;
    Ref<QuimborHeadFront> _quib;
    Ref<ISimpleKaraokeTMP> _currentKaraoke;

private:
    void DrawExercises();
};

}  // namespace quimbor
