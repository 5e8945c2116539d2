#include "engine/input/button.h"
#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

// What each proverb means; the other meaning shown beside it is wrong.
bool MeansTheProverb(const std::string& meaning) {
    static const std::set<std::string> kRight = {
        "Sólo el niño que realiza una broma pesada se divierte.",
        "Agradamos a todos cuando somos amables.",
        "Los hijos se parecen a sus padres.",
        "La persona que busca con interés, encuentra lo que necesita.",
        "Los amigos siempre se ayudan.",
        "Hay que hacer el bien a todas las personas.",
        "Cuando nos dicen una broma pesada es mejor hacernos los sordos.",
        "Quien emprende muchas cosas a la vez, no desempeña ninguna bien.",
    };
    return kRight.contains(meaning);
}

bool ComicWaits(Pupil& pupil) {
    return pupil.At("NextButton")->Active();
}

// In the comic she goes on; then she presses the paw beside the meaning that she thinks right.
void ChooseTheMeaning(Pupil& pupil) {
    if (ComicWaits(pupil)) return pupil.Tap(pupil.At("NextButton"));
    const std::string meaningA = pupil.At("BottomTextA")->Get<RichText>()->PlainText();
    const bool answerA = MeansTheProverb(meaningA) == pupil.Good();
    pupil.Tap(pupil.At(answerA ? "PawButtonA" : "PawButtonB"));
}

const bool added =
    AddPlayer({.slot = "W04R01A03", .turn = ChooseTheMeaning, .best = 16, .worst = 0, .isTurn = [](Pupil& pupil) {
                   return pupil.State() == IBaseGameLogic::GAME || ComicWaits(pupil);
               }});

}  // namespace
}  // namespace quimbor
