/*
 * Supplies three games, for m, p and l, in which a syllable is dragged to complete a word. Each
 * table names its game prefab and hands over five syllables with the words they open. The script
 * classes only join a table to the shared game logic, so a change of words or syllables is made in
 * the tables alone.
 */
#include "templates/words/draggable_syllable.h"

namespace quimbor {
namespace {

// The m game has no place on the road, which gave it to the vowel e.
struct ResourcePathsW03R03A02 : RPDraggableSyllable {
    ResourcePathsW03R03A02() {
        prefabGame = "Prefabs/World03/Road03/Activity02/W03R03A02";
        // Each word begins with one of the five syllables, letter for letter: "mago" opens with
        // "ma", "muleta" with "mu". A new word has to keep to this, accents included, since "má"
        // is a different string from "ma".
        SetSyllablesAndWords(
            {"ma", "me", "mi", "mo", "mu"},
            {"mago", "maleta",    "mamut", "mapa",    "mariposa", "masa",   "mellizo", "melón",  "mesera",
             "meta", "meteorito", "micro", "militar", "mimo",     "minero", "mochila", "molino", "momia",
             "mono", "monopatín", "moras", "moto",    "mula",     "muleta", "muñeca",  "musica"});
    }
};

struct ResourcePathsW03R03A06 : RPDraggableSyllable {
    ResourcePathsW03R03A06() {
        prefabGame = "Prefabs/World03/Road03/Activity06/W03R03A06";
        SetSyllablesAndWords({"pa", "pe", "pi", "po", "pu"},
                             {"paleta", "paloma",  "paraguas", "pato",   "payaso",  "pelota", "peluche", "pera",
                              "perro",  "pesa",    "piloto",   "piñata", "pino",    "pintor", "pirata",  "pito",
                              "polera", "policía", "pollo",    "poncho", "porotos", "pozo",   "puma",    "puño"});
    }
};

// "lapiz" keeps no accent here, and shows "lá" once it is complete.
struct ResourcePathsW03R03A10 : RPDraggableSyllable {
    ResourcePathsW03R03A10() {
        prefabGame = "Prefabs/World03/Road03/Activity10/W03R03A10";
        // "libélula" and "lotería" may keep their accents because these fall after the opening
        // "li" and "lo".
        SetSyllablesAndWords({"la", "le", "li", "lo", "lu"},
                             {"ladrillo", "lagartija", "lana",  "lapiz", "lata", "leche", "lechuga", "leña", "letrero",
                              "libélula", "librero",   "libro", "lila",  "lima", "limón", "lobo",    "loma", "loro",
                              "lotería",  "loza",      "luche", "ludo",  "luna", "lupa",  "luz"});
    }
};

class W03R03A02Script : public GameLogic<ResourcePathsW03R03A02, GameLogicDraggableSyllable> {};
class W03R03A06Script : public GameLogic<ResourcePathsW03R03A06, GameLogicDraggableSyllable> {};
class W03R03A10Script : public GameLogic<ResourcePathsW03R03A10, GameLogicDraggableSyllable> {};

QUIMBOR_COMPONENT(W03R03A02Script);
QUIMBOR_COMPONENT(W03R03A06Script);
QUIMBOR_COMPONENT(W03R03A10Script);
// W03R03A02 itself belongs to the vowel e's game, hence the M in this slot's name.
QUIMBOR_SLOT(W03R03A02M, ResourcePathsW03R03A02);
QUIMBOR_SLOT(W03R03A06, ResourcePathsW03R03A06);
QUIMBOR_SLOT(W03R03A10, ResourcePathsW03R03A10);

}  // namespace
}  // namespace quimbor
