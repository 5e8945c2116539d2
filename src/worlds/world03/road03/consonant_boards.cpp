/*
 * Fills three consonant boards, for m, p and l, with their content and hangs each on a slot. A
 * table passes its base the letter, a verse, a model word, a list of practice words and the names
 * of three tracing clips. The board classes take their behaviour from the shared template, and two
 * of them also move the banner texts.
 */
#include "templates/letters/play_with_consonant.h"

namespace quimbor {
namespace {

// The model word, "melón", stands apart from the list and is not repeated in it; the p and l
// tables keep the same split.
struct RPW03R03A00M : RPConsonantBoard {
    RPW03R03A00M()
        : RPConsonantBoard("m",
                           "Mariana Magaña \nmira _la mesa _de mamá: \nmiel, maní y manzanas, \n"
                           "melón, moras y masitas, \n¡_qué mañana más mágica!",
                           "melón", {"mamut",   "maleta",    "mariposa", "mago",    "mapa",      "meta",  "mesera",
                                     "mellizo", "meteorito", "micro",    "militar", "minero",    "mimo",  "misa",
                                     "moto",    "mono",      "momia",    "mochila", "monopatín", "moras", "molino",
                                     "muleta",  "muñeca",    "música",   "mula"},
                           {"traceintrom00", "traceintrom01", "traceintrom02"}) {}
};

// The backslash-n marks break the verse into its four lines, and the underscores belong to the
// text as it is passed on.
struct RPW03R03A04P : RPConsonantBoard {
    RPW03R03A04P()
        : RPConsonantBoard("p",
                           "P_edro P_ablo P_érez P_ereira,\n_pintor _de _pinos y _peras,\n"
                           "_pinta _un _pato _con _pincel\ny _un _pollito _en _la _pared.",
                           "piña", {"paleta",  "paloma", "paraguas", "pato", "payaso", "pelota", "peluche", "pera",
                                    "perro",   "pesa",   "piñata",   "pino", "pintor", "pirata", "pito",    "polera",
                                    "policía", "pollo",  "poncho",   "pozo", "puma",   "puño"},
                           {"traceIntroP00", "traceIntroP01", "traceIntroP02"}) {}
};

struct RPW03R03A08L : RPConsonantBoard {
    RPW03R03A08L()
        : RPConsonantBoard("l",
                           "La _lengua, _la _lengua\n_de Lola, _la _lechuza,\n_lee _libros _en _la _luna\n"
                           "y _lava _lana _con _lima.",
                           "limón", {"ladrillo", "lagartija", "lana",    "lápiz", "lata", "leche", "lechuga", "leña",
                                     "letrero",  "libélula",  "librero", "libro", "lila", "lima",  "lobo",    "loma",
                                     "loro",     "lotería",   "loza",    "luche", "ludo", "luna",  "lupa",    "luz"},
                           {"traceIntroL00", "traceIntroL01", "traceIntroL02"}) {}
};

// The p board keeps the template's banner; the m and l boards raise its texts.
class W03R03A04P : public PlayWithConsonant {};

class RaisedBanner : public PlayWithConsonant {
protected:
    // The template's start is awaited to its end first, so the new position is applied to texts
    // the start has already dealt with.
    Routine<> StartActivity() override {
        co_await PlayWithConsonant::StartActivity();
        _characterBoard->SetTopBannerTextsPositions(0, 1.4f);
    }
};

class W03R03A08L : public RaisedBanner {};

// No button leads to the m board.
class W03R03A00M : public RaisedBanner {};

QUIMBOR_COMPONENT(W03R03A04P);
QUIMBOR_COMPONENT(W03R03A08L);
QUIMBOR_COMPONENT(W03R03A00M);
QUIMBOR_SLOT(W03R03A04, RPW03R03A04P);
QUIMBOR_SLOT(W03R03A08, RPW03R03A08L);
// The plain name W03R03A00 is taken by the vowel e's table, so this slot carries an M at its end.
QUIMBOR_SLOT(W03R03A00M, RPW03R03A00M);

}  // namespace
}  // namespace quimbor
