/*
 * Sets up the letter board for v: the resource struct supplies the twister, words and two tracing
 * names, and the component inherits all its behaviour from the twister board.
 */
#include "worlds/world08/road03/twister_board.h"

namespace quimbor {
namespace {

// "Panchívida" and "dévido" are the tongue twister's own play on the v.
struct RPW08R03A04V : RPConsonantBoard {
    RPW08R03A04V()
        : RPConsonantBoard("v",
                           "Doña Panchívida se cortó un dévido, \ny su vecina Vivi, volando en su velero, \n"
                           "le llevó una venda violeta y una uva. \n¡Ya ves, Panchívida, el dévido se ve nuevo!",
                           "volantín",
                           {"chivo", "huevo", "jueves", "uva", "valiente", "válvula", "vaso", "venado", "ventana",
                            "viejo", "viento", "violín", "vitamina"},
                           {"traceIntroV00", "traceIntroV01"}) {
        // Repeats the twister on a single line, without the breaks used above; both copies must
        // keep the same words.
        characterSelectorStrings["karaoke"] =
            "Doña Panchívida se cortó un dévido, y su vecina Vivi, volando en su velero, le llevó una venda violeta y "
            "una uva. ¡Ya ves, Panchívida, el dévido se ve nuevo!";
    }
};

class W08R03A04V : public TwisterBoard {};

QUIMBOR_COMPONENT(W08R03A04V);
// The slot key drops the V that the class names carry, so look this board up as W08R03A04.
QUIMBOR_SLOT(W08R03A04, RPW08R03A04V);

}  // namespace
}  // namespace quimbor
