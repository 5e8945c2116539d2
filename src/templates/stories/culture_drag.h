#pragma once

#include <array>

#include "activity_frame/base_game_logic.h"
#include "templates/stories/drag_tables.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// A culture in three sections: the child dresses two children, chooses the family's house and places its three
// activities. A drag that is accepted shows its picture in the scene and leaves the tray; the section's paw checks
// every picture, shown or hidden, against the table. A first wrong check gives a hint, a second the solution; a
// right one or the solution leads on by the arrow. After the third, a score of 10 or more brings the mascot back
// with a photo of the children.
//
// The template judges no drop: a world activity says in InsertDrag what a drop on a zone does, and sets how many
// pictures each section's check must find right.
class ActivityCultureDrag : public GameLogic<RPCultureDrag> {
public:
    void Declare(Schema& schema) override;

    // Sends the drag home over that many seconds; dragging comes back after it, unless a voice is still speaking.
    Routine<> ReturnDragToInitPosition(Ref<Node> drag, float customTime);

    // For the object template: start at this section, and log each drop.
    bool _debugMode = false;
    int _progressOverride = 0;

protected:
    static constexpr int kSections = 3;

    Routine<> LoadMedia() override;
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;

    // Called for every drop on a drop zone: the first zone hit, and the drag's name.
    virtual void InsertDrag(Ref<Node> drag, Ref<Node> dropZone, const std::string& keyword);
    // The picture in this section's drop container that shows the drag placed.
    virtual Ref<Node> SearchDropObject(Ref<Node> target);

    void OnButtonCheck();
    Routine<> OnArrowButtonCheck();

    // The lists of the current section, in the order of their containers.
    std::vector<Ref<Node>> _drags, _drops, _highlights;
    Ref<Node> _dragContainer, _dropContainer;
    std::array<StringMap, kSections> _dropLocations, _dragLocators;
    std::array<std::map<std::string, bool>, kSections> _correctLocations;
    StringMap _highlightLocators;
    std::map<std::string, Ref<Node>> _highlightLocatedDrags;
    // The action picture that stands on each place of the third section, or none.
    Ref<Node> _leftActionSelected, _centerActionSelected, _rightActionSelected;
    // How many pictures each section's check must find right; the world activity sets it.
    std::array<int, kSections> _sectionCorrectDrops{};
    Ref<Node> _quibButtonHook;
    Ref<Node> _quib;

private:
    Routine<> LoadDragSection();
    void OnDropDraggable(Ref<Node> drag, const DropList& hits);
    Routine<> DragAudioPlayback(AudioClipRef dragAudio);
    Routine<> Correct();
    Routine<> Wrong();
    Routine<> GiveSolution();
    Routine<> QuibOutro();
    void ShowArrowButton();
    void RestoreDrag(const std::string& keyword);
    void AllowDragging(bool allow);
    // After the last section, or before it the arrow.
    void NextSection();

    std::vector<AudioClipRef> _audioInstructions;
    std::vector<std::string> _textInstructions;
    std::array<std::vector<AudioClipRef>, 2> _dragAudios;
    std::vector<AudioClipRef> _sectionPostCongratsAudios, _sectionHintAudios, _sectionSolutionAudios;

    Ref<IDragDrop2dTK> _dragDrop;
    Ref<QuimborHeadFront> _quibHead;
    std::vector<Ref<Node>> _dragSections;
    Ref<Node> _pawButton, _arrowButton, _activityForeground, _highlightContainer, _dragshadowContainer, _hintObject,
        _kidPhoto, _kidsContainer;
    std::vector<Vec3> _dragInitPositions;
    int _correctCheck = 0;
    int _dragSort = 20;
    int _idleSort = 0;
    int _correctCount = 0;
    int _scoreCount = 0;
};

}  // namespace quimbor
