/*
 * Supplies three sentence games with sentences in which one word is replaced by a picture. Each
 * list struct hands its base the same sentences twice: cut into pieces, and as whole lines with
 * the cursive font's marks. The game classes are empty and take their behaviour from
 * CompleteSentence, while the slots at the end name the list for each game.
 */
#include "templates/words/complete_sentence.h"

namespace quimbor {
namespace {

// The sentences of c and q, to which no button leads.
struct RPW06R03A03 : RPCompleteSentenceList {
    // The two lists run in parallel: row n and line n are the same sentence, so adding, dropping
    // or moving one has to be done in both. Punctuation stays with its neighbour, so the first
    // sentence makes four pieces, the last being the picture with its question mark.
    RPW06R03A03()
        : RPCompleteSentenceList(
              {{"¿Me", "lees", "un", "<sprite name=cuento>?"},
               {"El", "<sprite name=quitasol>", "de", "Camila", "se", "voló."},
               {"Me", "encantan", "las", "<sprite name=empanadas>", "con", "queso."},
               {"Paquita", "dejó", "la", "<sprite name=camisa>", "en", "el", "cajón."}},
              {"¿Me _lees _un <sprite name=cuento>?", "El <sprite name=quitasol> _de Camila _se voló.",
               "Me _encantan _las <sprite name=empanadas> _con _queso.",
               "P_aquita _dejó _la <sprite name=camisa> _en _el _cajón."}) {}
};

struct RPW06R03A07 : RPCompleteSentenceList {
    // A sprite tag holds a space yet is one piece, so the last sentence counts seven.
    RPW06R03A07()
        : RPCompleteSentenceList(
              {{"¡Cuidado", "con", "la", "<sprite name=estufa>!"},
               {"Felisa", "pasea", "en", "<sprite name=funicular>."},
               {"La", "foca", "come", "ricas", "<sprite name=sardinas>."},
               {"Fernanda", "se", "disfrazó", "de", "<sprite name=fantasma>."},
               {"Felipe", "toma", "una", "<sprite name=foto>", "al", "delfín."},
               {"El", "sofá", "favorito", "de", "papá", "es", "<sprite name=cafe>."}},
              {"¡Cuidado _con _la <sprite name=estufa>!", "F_elisa _pasea _en <sprite name=funicular>.",
               "La _foca _come _ricas <sprite name=sardinas>.", "F_ernanda _se _disfrazó _de <sprite name=fantasma>.",
               "F_elipe _toma _una <sprite name=foto> _al _delfín.",
               "El _sofá _favorito _de _papá _es <sprite name=cafe>."}) {}
};

struct RPW06R03A11 : RPCompleteSentenceList {
    // Sprite names are spelled without accents, as in jabali and limon.
    RPW06R03A11()
        : RPCompleteSentenceList(
              {{"¡Cuidado", "con", "el", "<sprite name=jabali>!"},
               {"La", "<sprite name=jirafa>", "es", "un", "animal", "manso."},
               {"Me", "encantan", "las", "almejas", "con", "<sprite name=limon>."},
               {"Me", "encanta", "el", "jugo", "de", "<sprite name=naranja>."},
               {"El", "pescador", "me", "dio", "unas", "<sprite name=jaivas>."}},
              {"¡Cuidado _con _el <sprite name=jabali>!", "La <sprite name=jirafa> _es _un _animal manso.",
               "Me _encantan _las _almejas _con <sprite name=limon>.",
               "Me _encanta _el _jugo _de <sprite name=naranja>.",
               "El _pescador me _dio _unas <sprite name=jaivas>."}) {}
};

class W06R03A03 : public CompleteSentence {};
class W06R03A07 : public CompleteSentence {};
class W06R03A11 : public CompleteSentence {};

QUIMBOR_COMPONENT(W06R03A03);
QUIMBOR_COMPONENT(W06R03A07);
QUIMBOR_COMPONENT(W06R03A11);
// The slot adds CQ because the plain name W06R03A03 is already the slot of the vowel i's words.
QUIMBOR_SLOT(W06R03A03CQ, RPW06R03A03);
QUIMBOR_SLOT(W06R03A07, RPW06R03A07);
QUIMBOR_SLOT(W06R03A11, RPW06R03A11);

}  // namespace
}  // namespace quimbor
