/*
 * Supplies the sentences for three sentence-completion games. Each resource struct hands its base
 * two lists that run in step: the sentence cut into pieces, and the same sentence whole, with an
 * underscore before some of its words. Row n of one must spell row n of the other, so a sentence
 * is added, moved or reworded in both. The game classes add nothing of their own, and each slot
 * pairs a game with its resources.
 */
#include "templates/words/complete_sentence.h"

namespace quimbor {
namespace {

struct RPW04R03A03 : RPCompleteSentenceList {
    // The full stop belongs to the last piece, and a picture tag is one piece although it holds a
    // space: the first row has five pieces, not six.
    RPW04R03A03()
        : RPCompleteSentenceList(
              {{"Mi", "mamá", "lee", "el", "<sprite name=diario>."},
               {"El", "pelo", "negro", "de", "<sprite name=emilia>."},
               {"La", "<sprite name=pesa>", "de", "mi", "abuelo."},
               {"Yo", "pelo", "el", "pomelo", "con", "<sprite name=cuchillo>."},
               {"La", "<sprite name=isla>", "está", "en", "el", "mapa."}},
              {"Mi mamá _lee _el <sprite name=diario>.", "El _pelo negro _de <sprite name=emilia>.",
               "La <sprite name=pesa> _de mi _abuelo.", "Yo _pelo _el _pomelo _con <sprite name=cuchillo>.",
               "La <sprite name=isla> _está _en _el mapa."}) {}
};

struct RPW04R03A07 : RPCompleteSentenceList {
    RPW04R03A07()
        : RPCompleteSentenceList({{"El", "<sprite name=mono>", "salta."},
                                  {"El", "mono", "come", "<sprite name=mani>."},
                                  {"Mamá", "lee", "un", "<sprite name=cuento>."},
                                  {"La", "<sprite name=abuela>", "toma", "mi", "mano."}},
                                 {"El <sprite name=mono> _salta.", "El mono _come <sprite name=mani>.",
                                  "Mamá _lee _un <sprite name=cuento>.", "La <sprite name=abuela> _toma mi mano."}) {}
};

struct RPW04R03A11 : RPCompleteSentenceList {
    // Rows may differ in length: the first has four pieces, the last seven. Sprite names go
    // without accents ("leon") where words keep them ("Tomás").
    RPW04R03A11()
        : RPCompleteSentenceList(
              {{"Natalia", "pasea", "al", "<sprite name=perro>."},
               {"Sonia", "tapa", "a", "los", "<sprite name=cachorros>."},
               {"Elena", "patina", "en", "el", "<sprite name=hielo>."},
               {"Los", "monos", "saltan", "en", "los", "<sprite name=arboles>."},
               {"A", "Tomás", "le", "da", "susto", "el", "<sprite name=leon>."}},
              {"Natalia _pasea _al <sprite name=perro>.", "Sonia _tapa _a _los <sprite name=cachorros>.",
               "Elena _patina _en _el <sprite name=hielo>.", "Los monos _saltan _en _los <sprite name=arboles>.",
               "A Tomás _le _da _susto _el <sprite name=leon>."}) {}
};

class W04R03A03 : public CompleteSentence {};
class W04R03A07 : public CompleteSentence {};
class W04R03A11 : public CompleteSentence {};

QUIMBOR_COMPONENT(W04R03A03);
QUIMBOR_COMPONENT(W04R03A07);
QUIMBOR_COMPONENT(W04R03A11);
QUIMBOR_SLOT(W04R03A03, RPW04R03A03);
QUIMBOR_SLOT(W04R03A07, RPW04R03A07);
QUIMBOR_SLOT(W04R03A11, RPW04R03A11);

}  // namespace
}  // namespace quimbor
