/*
 * Plays the activities about the parts of the body and registers their players. Two quizzes
 * compare a sprite's name with a text over the same four buttons, one in each direction; a riddle
 * is solved by a clue word found in it, and the labelling drags a word card to the box that shares
 * its name. A jigsaw is left to the shared player.
 */
#include "engine/text/rich_text.h"
#include "players/jigsaw_player.h"

namespace quimbor {
namespace {

std::vector<Ref<Node>> QuizButtons(Pupil& pupil) {
    return {pupil.At("BtnBlue"), pupil.At("BtnGreen"), pupil.At("BtnOrange"), pupil.At("BtnYellow")};
}

void PickTheWord(Pupil& pupil) {
    const std::string shown = pupil.At("ImgPlaceholder")->Get<Sprite>()->Name();
    // The label must equal the sprite's name to the letter, capitals and accents included.
    const auto names = [&](Ref<Node> button) { return button->Child("Txt")->Get<RichText>()->PlainText() == shown; };
    // Away from the letters, where the tick of a right answer shows.
    pupil.TapAt(pupil.Choose(QuizButtons(pupil), names)->Child("Tick")->Position());
}

void PickThePicture(Pupil& pupil) {
    const std::string word = pupil.At("TextoCuerpo")->Get<RichText>()->PlainText();
    const auto shows = [&](Ref<Node> button) { return button->Child("Img")->Get<Sprite>()->Name() == word; };
    pupil.Tap(pupil.Choose(QuizButtons(pupil), shows));
}

void SolveTheRiddle(Pupil& pupil) {
    // One telling word is enough to know a riddle. "Boca" is the answer to none of these, so a bad
    // pupil can tap it every time.
    const StringMap partsByClue{{"dormir", "Ojos"}, {"palitos", "Dedos"}, {"cojo", "Pies"}, {"escucho", "Orejas"}};
    const std::string riddle = pupil.At("TextoCuerpo/Texto")->Get<RichText>()->PlainText();
    for (const auto& [clue, part] : partsByClue) {
        if (riddle.find(clue) != std::string::npos)
            pupil.TapAt(pupil.At("Nino/" + (pupil.Good() ? part : "Boca"))->Child(0)->Position());
    }
}

bool ChoosingOrPlaying(Pupil& pupil) {
    // The opening choice is recognised by its touchable figures, not by a state.
    return pupil.State() == IBaseGameLogic::GAME || !pupil.Touchable("SeleccionNinho").empty();
}

void LabelTheBody(Pupil& pupil) {
    // The turn check above admits other states only while there are figures to choose, so here any
    // state but GAME means the choice. The two pupils take different figures.
    if (pupil.State() != IBaseGameLogic::GAME)
        return pupil.Tap(pupil.At("SeleccionNinho")->Child(pupil.Good() ? "Ninha" : "Ninho"));
    const Ref<Node> card = pupil.Touchable("Juego/Palabras").at(0);
    // The wrong box must differ from the card's own: an "Ojo" card goes to "Mano", every other
    // card to "Ojo".
    const std::string wrongBox = card->name == "Ojo" ? "Mano" : "Ojo";
    pupil.Drag(card, pupil.At("Juego/Recuadros")->Child(pupil.Good() ? card->name : wrongBox));
}

const bool added =
    AddPlayer({.slot = "W01R03A01", .turn = PickTheWord, .best = 16, .worst = 0}) &&
    AddPlayer({.slot = "W01R03A02", .turn = PickThePicture, .best = 16, .worst = 0}) &&
    AddPlayer({.slot = "W01R03A03", .turn = SolveTheRiddle, .best = 16, .worst = 0}) &&
    AddPlayer(JigsawPlayer("W01R03A04")) &&
    AddPlayer({.slot = "W01R03A05", .turn = LabelTheBody, .best = 16, .worst = 0, .isTurn = ChoosingOrPlaying});

}  // namespace
}  // namespace quimbor
