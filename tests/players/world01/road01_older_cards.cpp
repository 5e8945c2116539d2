#include "drive/scene_report.h"
#include "players/player.h"
#include "templates/words/older_cards.h"

namespace quimbor {
namespace {

const std::string& ExpressionOn(Ref<Node> card) {
    return card->Get<cards::seleccionarCarta>()->expression();
}

// Neither variant has a score screen: once the game is over she takes in the last pair and the mascot's return, and
// leaves by the home button.
void Leave(Pupil& pupil) {
    pupil.Wait(2);
    pupil.Look();
    pupil.Tap(pupil.At("MapButton"));
    pupil.Wait(1);
    pupil.Tap(Scene::Get("ExitMenu/AcceptBttn"));
}

// A good pupil turns the partner of the card that is up, or else any card; a bad one never finds a pair, so the clock
// runs out.
void TurnAnOlderCard(Pupil& pupil) {
    if (pupil.State() == IBaseGameLogic::END) return Leave(pupil);
    const Ref<OlderCardGame> game = pupil.Activity<OlderCardGame>();
    // A pair that does not match waits to turn back.
    if (!game->Carta2().empty()) return;
    std::vector<Ref<Node>> faceDown = game->Cartas();
    std::erase_if(faceDown, [](Ref<Node> card) { return !IsTouchable(*card); });
    if (faceDown.empty()) return;
    if (game->Carta1().empty()) return pupil.Tap(faceDown.front());
    pupil.Tap(pupil.Choose(faceDown, [&](Ref<Node> card) { return ExpressionOn(card) == game->Carta1(); }));
}

bool MayTurn(Pupil& pupil) {
    return pupil.State() == IBaseGameLogic::GAME || pupil.State() == IBaseGameLogic::END;
}

// She hears each card and the mascot's last word out.
const bool added = AddPlayer({.slot = "W01R01A04Cards", .turn = TurnAnOlderCard, .isTurn = MayTurn, .patience = 5}) &&
                   AddPlayer({.slot = "W01R01A04Cards2", .turn = TurnAnOlderCard, .isTurn = MayTurn, .patience = 5});

}  // namespace
}  // namespace quimbor
