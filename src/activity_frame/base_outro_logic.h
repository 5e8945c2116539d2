#pragma once

#include "activity_frame/base_game_logic.h"

namespace quimbor {

// What a world's recap lists. Item i has the clip and the picture "outro" + i, in the world's folder Outro.
struct ResourcePathsOutro : ResourcePathsActivity {
    ResourcePathsOutro();

    Strings outroTexts;
    // Which the map shows afterwards.
    std::string nextWorld;

protected:
    void SetItems(Strings texts);
};

// A world's recap: a button for each thing that the child practised. Their bubbles open and are read one after
// another, until she taps one to hear it again. It has no score, and the map button leaves without asking.
class IBaseOutroLogic : public GameLogic<ResourcePathsOutro> {
public:
    void ToWorldMap() override;
    void Declare(Schema& schema) override;

protected:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override { EnableOutroButtons(enable); }
    // The item buttons only.
    virtual void EnableOutroButtons(bool enable);
    void OnHomeButton() override { ToWorldMap(); }

private:
    void SetUpItem(int item, Ref<Node> button);
    Routine<> PlayOutros();
    Routine<> PlayOutroAudio(int item);
    void OnButtonClicked(int item);

    Ref<QuimborHeadFront> _mascot;
    // One of each for every item.
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<IExpandableTextBox>> _expTextBoxes;
};

}  // namespace quimbor
