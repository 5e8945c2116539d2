/*
 * Judges a statement about the tale by looking its text up in a fixed set, then taps true or
 * false. A bad pupil gives the opposite answer.
 */
#include "engine/text/rich_text.h"
#include "players/player.h"

namespace quimbor {
namespace {

// What the tale makes true; every other statement is false.
bool TrueToTheTale(const std::string& statement) {
    // The lookup is exact, so accents and the final full stop count; a true statement worded
    // differently would be judged false.
    static const std::set<std::string> kTrue = {
        "Las plantas necesitan agua para crecer.", "Las plantas necesitan luz para crecer.",
        "En el establo vivían los caballos.",      "Los pollitos pusieron la mesa.",
        "La gallinita cocinó un rico pan.",        "En el gallinero viven las gallinas.",
        "Los animales quisieron comer el pan.",    "La gallinita era muy trabajadora.",
    };
    return kTrue.contains(statement);
}

void JudgeTheStatement(Pupil& pupil) {
    const std::string statement = pupil.At("AreaJuego/txtPregunta/Texto")->Get<RichText>()->PlainText();
    // For a false statement and a bad pupil both sides are false, so sayTrue is true and she taps
    // the wrong button.
    const bool sayTrue = TrueToTheTale(statement) == pupil.Good();
    pupil.Tap(pupil.At(sayTrue ? "AreaJuego/verdadero" : "AreaJuego/falso"));
}

const bool added = AddPlayer({.slot = "W03R01A03", .turn = JudgeTheStatement, .best = 16, .worst = 0});

}  // namespace
}  // namespace quimbor
