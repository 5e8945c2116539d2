/*
 * Gives three sentence activities their content: short Spanish sentences in which one word is
 * replaced by a picture tag. The tables hand their base two parallel lists, the sentence cut into
 * tokens and the same sentence as one marked string, so row i of one has to match row i of the
 * other. The activity classes add nothing to CompleteSentence, and the macros at the end name them
 * together with their tables. Everything sits in an unnamed namespace, so those macro lines have
 * to stay beside the types.
 */
#include "templates/words/complete_sentence.h"

namespace quimbor {
namespace {

// Counting rows from 0, row 2 has the tokens "La", the maleta tag, "está", "muy" and "pesada.";
// the second list holds them in the same order as one string, with underscores before the last
// three and none before the tag. A changed sentence has to be changed in both lists.
struct RPW05R03A03 : RPCompleteSentenceList {
    RPW05R03A03()
        : RPCompleteSentenceList(
              {{"Milena", "<sprite name=pinta>", "con", "delantal."},
               {"Mamá", "<sprite name=cocina>", "una", "ensalada."},
               {"La", "<sprite name=maleta>", "está", "muy", "pesada."},
               {"Papá", "tiene", "una", "linda", "<sprite name=corbata>."},
               {"Daniel", "pasea", "con", "su", "<sprite name=dalmata>."},
               {"En", "la", "tienda", "hay", "lindos", "<sprite name=juguetes>."},
               {"Al", "<sprite name=duende>", "le", "duele", "un", "diente."}},
              {"Milena <sprite name=pinta> _con _delantal.", "Mamá <sprite name=cocina> _una _ensalada.",
               "La <sprite name=maleta> _está muy _pesada.", "Papá _tiene _una _linda <sprite name=corbata>.",
               "D_aniel _pasea _con _su <sprite name=dalmata>.", "En _la _tienda _hay _lindos <sprite name=juguetes>.",
               "Al <sprite name=duende> _le _duele _un _diente."}) {}
};

// The full stop belongs to the last token even when that is the picture: row 1 ends in the camion
// tag with the stop attached.
struct RPW05R03A07 : RPCompleteSentenceList {
    RPW05R03A07()
        : RPCompleteSentenceList(
              {{"Camila", "dibuja", "un", "<sprite name=lobo>", "peludo."},
               {"Papá", "le", "puso", "bencina", "al", "<sprite name=camion>."},
               {"Juan", "usa", "el", "<sprite name=bote>", "para", "pescar."},
               {"La", "<sprite name=bebida>", "está", "en", "la", "cocina."},
               {"Mi", "<sprite name=papa>", "me", "pone", "las", "botas."},
               {"Mi", "<sprite name=abuelo>", "tiene", "una", "linda", "barba."}},
              {"Camila _dibuja _un <sprite name=lobo> _peludo.", "Papá _le _puso _bencina _al <sprite name=camion>.",
               "Juan _usa _el <sprite name=bote> _para _pescar.", "La <sprite name=bebida> _está _en _la _cocina.",
               "Mi <sprite name=papa> _me _pone _las _botas.", "Mi <sprite name=abuelo> _tiene _una _linda _barba."}) {}
};

// The picture's place differs from row to row: second in the buey sentence, last in the libro one.
struct RPW05R03A11 : RPCompleteSentenceList {
    RPW05R03A11()
        : RPCompleteSentenceList(
              {{"El", "ratón", "rompió", "el", "<sprite name=libro>."},
               {"La", "pera", "está", "rica", "y", "<sprite name=amarilla>."},
               {"El", "<sprite name=buey>", "tira", "la", "carreta", "con", "tierra."},
               {"Ricardo", "canta", "en", "el", "coro", "del", "<sprite name=colegio>."},
               {"Arriba", "en", "la", "<sprite name=torre>", "está", "el", "loro."}},
              {"El _ratón _rompió _el <sprite name=libro>.", "La _pera _está _rica y <sprite name=amarilla>.",
               "El <sprite name=buey> _tira _la _carreta _con _tierra.",
               "Ricardo _canta _en _el _coro _del <sprite name=colegio>.",
               "Arriba _en _la <sprite name=torre> _está _el _loro."}) {}
};

class W05R03A03 : public CompleteSentence {};
class W05R03A07 : public CompleteSentence {};
class W05R03A11 : public CompleteSentence {};

QUIMBOR_COMPONENT(W05R03A03);
QUIMBOR_COMPONENT(W05R03A07);
QUIMBOR_COMPONENT(W05R03A11);
QUIMBOR_SLOT(W05R03A03, RPW05R03A03);
QUIMBOR_SLOT(W05R03A07, RPW05R03A07);
QUIMBOR_SLOT(W05R03A11, RPW05R03A11);

}  // namespace
}  // namespace quimbor
