#pragma once

#include "activity_frame/base_game_logic.h"
#include "engine/text/rich_text.h"
#include "templates/letters/vowels.h"
#include "widgets/drag_drop_2dtk.h"

namespace quimbor {

class ISimpleKaraokeTMPSpriteDropZone;

// A world's own table only shortens `words`, with OfferWordsUpTo.
struct RPW02R02A03 : ResourcePathsActivity {
    RPW02R02A03();

    std::string dropZoneSprite = "<sprite name=dropZone>";
    Strings vowels = Vowels::kAll;
    // Each begins with a plain vowel. A play opens with the last.
    Strings words = {"abeja",  "acuario",  "ají",    "almeja",  "ampolleta", "astronauta", "enchufe",
                     "escoba", "escopeta", "espiga", "esponja", "estufa",    "iglú",       "iglesia",
                     "isla",   "olla",     "oso",    "uña",     "urraca"};

protected:
    // Keeps the words that begin with that vowel or an earlier one.
    void OfferWordsUpTo(char vowel);
};

// The child sees a picture and its word with a box in place of the first letter, and drags the right vowel into the
// box. Her first miss is free and shows the whole word for a moment, the second leaves it there to copy, and at the
// third the vowel blinks in the box.
class W02R02A03 : public GameLogic<RPW02R02A03> {
public:
    void Declare(Schema& schema) override;

private:
    Routine<> LoadGameObjectsScripts() override;
    Routine<> StartActivity() override;
    void EnableInteractions(bool enable) override;

    void NextTurn() override;
    Routine<> NextWord();
    void OnDrop(Ref<Node> card, const DropList& dropZones);
    void ObjectPressed();
    void OnHintTextClick();
    Routine<> CorrectSequence();
    Routine<> ErrorSequence();
    Routine<> ShowAnswer() override;

    void TransformVowelInWordToDropZoneAtIndex(int index);
    void CompleteObjectText();
    void ShowObjectText(bool show);
    void ShowDrags(bool show);
    void ShowHint(bool show);
    void ShowHintRectangleRender(bool show) { _hintRectangle->visible = show; }
    void ShowHintText(bool show) { _hintTMP->visible = show; }
    // A card let go anywhere goes back to its place.
    static void DragsToPosition(Ref<Node> card);
    // The vowel shows and hides `loops` + 1 times.
    Routine<> VowelSolutionLoop(Ref<Node> target, float frequency, int loops);

    Ref<IDragDrop2dTK> _dragDropScript;
    Ref<ISimpleKaraokeTMPSpriteDropZone> _dropZoneTMP;
    Ref<Sprite> _objectSprite, _hintRectangle;
    Ref<RichText> _hintTMP;
    std::string _currentWord, _currentVowel;
};

}  // namespace quimbor
