#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

// The y, with the first Aymara words: numbers, animals and a tree of the altiplano.
struct RPW09R01A03Y : RPPlayWithConsonantsKWXYZ {
    RPW09R01A03Y() {
        SetLetter("y", "yo",
                  {"bueyes", "cochayuyos", "maya", "paya", "payaso", "rayo", "yate", "yema", "yunta", "yuyo"},
                  "PRIMER DICCIONARIO \nAYMARA");
        SetWordsWithMeanings({{"kimsa", "tres"},
                              {"lari", "lobo"},
                              {"mallku", "cóndor"},
                              {"maya", "uno"},
                              {"molle", "árbol"},
                              {"paya", "dos"},
                              {"pusi", "cuatro"},
                              {"waca", "vaca"}});
    }
};

class W09R01A03Y : public PlayWithConsonantKWXYZ {};

QUIMBOR_COMPONENT(W09R01A03Y);
QUIMBOR_SLOT(W09R01A03, RPW09R01A03Y);

}  // namespace
}  // namespace quimbor
