#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

// The w, with the first words of Mapudungun: the sky and the seasons.
struct RPW09R03A03W : RPPlayWithConsonantsKWXYZ {
    RPW09R03A03W() {
        SetLetter("w", "wada", {"pewü", "walüng", "wangülen"}, "PRIMER DICCIONARIO \nMAPUDUNGÚN");
        SetWordsWithMeanings({{"antü", "sol"},
                              {"kürüf", "viento"},
                              {"küyen", "luna"},
                              {"pukem", "invierno"},
                              {"tromü", "nube"},
                              {"walüng", "verano"},
                              {"wangülen", "estrella"}});
    }
};

class W09R03A03W : public PlayWithConsonantKWXYZ {};

QUIMBOR_COMPONENT(W09R03A03W);
QUIMBOR_SLOT(W09R03A03, RPW09R03A03W);

}  // namespace
}  // namespace quimbor
