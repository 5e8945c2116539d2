#pragma once

#include "activity_frame/base_game_logic.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// A story told in two halves of four picture cards, and how a board of them is played.
struct RPOrderCards : ResourcePathsActivity {
    Strings congrats{"correct1", "correct2", "correct3"};
    // The board: four slots "Cuadro<n>" and four cards "Pieza_<n>", each with a GameObjectTable.
    std::string board;
    // Said before the hint places its card: the activity's own clip or a general one.
    std::string hintClip = "hint";
    // Whether a card tapped where it lies tells its picture, by a clip named like the picture.
    bool tellsPictures = true;
    std::string mascotName = "Quimbor";
    std::string mascotBody;
};

// The child drags each card into the numbered slot of its place in the story. A half is worth 8: a wrong drop costs 4
// and brings a hint that places one card; a second wrong drop shows the whole order and gives nothing. The halves come
// in a random order, and the cards in a new arrangement for each.
class OrderCards : public GameLogic<RPOrderCards> {
protected:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;

private:
    void OnDropDraggables(Ref<Node> drag, const DropList& hits);
    Routine<> Correct(Ref<Node> card);
    Routine<> Wrong(Ref<Node> card);
    Routine<> ErrorHint();
    Routine<> GiveSolution();
    Routine<> RestoreDragPosition(Ref<Node> card);
    // Tells the card's picture.
    Routine<> OnTapSound(Ref<Node> card);
    Routine<> EndSection();
    void Place(Ref<Node> card);
    Ref<Node> FirstFreeSlot() const;
    Ref<Node> CardOf(Ref<Node> slot) const;
    // From 0 up to but not including `maxInt`.
    static int RandomInteger(int maxInt) { return Random::Range(0, maxInt); }

    Ref<IDragDrop2dTK> _dragDrop;
    Ref<QuimborHeadFront> _quib;
    Ref<Node> _activityObject, _backgroundObject;
    // The slots in the order of their numbers, and the cards.
    std::vector<Ref<Node>> _dropZones, _draggables;
    // Card i shows picture `_sectionIndexes[i]` of the half `_sectionStrings[_progress]`.
    std::vector<int> _sectionIndexes;
    Strings _sectionStrings;
    // Cards placed in this half, the one a hint places counted with the wrong drop that asked for it.
    int _subProgress = 0;
};

}  // namespace quimbor
