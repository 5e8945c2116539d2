#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/render/sprite.h"
#include "engine/text/rich_text.h"
#include "templates/words/word_tables.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

// The child sees a picture and its name without the first syllable, and drags the missing syllable into the gap from
// the five below. A first miss costs a point and Quimbor says that syllable is not it; a second shows the answer under
// a pulsing circle. A syllable barely moved is read out, and a tap on the picture reads the word.
class GameLogicDraggableSyllable : public GameLogic<RPDraggableSyllable> {
public:
    static constexpr int kExercises = 8;

    void Declare(Schema& schema) override;

protected:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;
    void NextTurn() override;

    virtual Routine<> AnimationCorrectDrag();
    // The options can be picked up.
    virtual void EnabledDragSyllable(bool enabled);
    virtual void ShowDragSyllable(bool show);
    virtual void SetTextSyllable(const Strings& syllables);
    // The picture's own sound buttons, for an activity that has them: the template's keep the scene's state.
    virtual void EnabledAudioButton(bool) {}
    virtual void EnabledAudioButtonObject(bool) {}
    // For an activity whose gap holds two or three syllables, on the drop line of "SceneGroup": the template leaves
    // these to it.
    virtual void InitialAnimation();
    virtual Routine<> AnimationCorrectWord();
    // Only the first syllable of the line takes a drop.
    virtual void EnabledDropSyllable(bool enabled);
    virtual void ShowDropSyllable(bool show);
    // The option goes back where it was dealt.
    void RepositionTextSyllable(Ref<Node> option);

    // What the gap shows once it is filled: the first two letters, with the accent that the table leaves out.
    std::string ShownSyllable() const;

    // The syllables of the drop line, and the line's texts.
    int _syllablesCount = 0;
    std::array<Ref<RichText>, 4> _drops;

private:
    Routine<> StartGame();
    Routine<> NextExercise();
    void SetReady();
    void AsignNameObject();
    void ChanceObject(const std::string& word);
    void CirclePosition();
    void FadeDrag(float alpha);

    void OnStartDrag(Ref<Node> option);
    void OnDropDraggables(Ref<Node> option, const DropList& dropZones);
    void ListenNameObjectSelected();
    Routine<> WrongDrop();
    Routine<> FirstError();
    Routine<> SecondError();

    Ref<IDragDrop2dTK> _dragDrop2DTK;
    Ref<Node> _gObject, _dropZone;
    Ref<RichText> _tempGo, _dropLine, _syllableObjectCorrect;
    Ref<Sprite> _colorCircle, objectSelected;
    std::vector<Ref<Node>> _textsGO, _buttonsGO;
    Strings _arrayNamesAsignedObject;
    std::string _dragCorrectNameSyllable, _audioAsignedObject;
};

}  // namespace quimbor
