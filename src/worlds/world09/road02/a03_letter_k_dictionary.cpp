#include "templates/letters/play_with_consonant_kwxyz.h"

namespace quimbor {
namespace {

// The k, with the first words of the island's own language: fruit, food, animals and trees.
struct RPW09R02A03K : RPPlayWithConsonantsKWXYZ {
    RPW09R02A03K() {
        SetLetter("k", "kuri", {"ikamata", "karateca", "kermés", "kilo", "kimono", "kínder", "kiosco", "kiwi", "koala"},
                  "PRIMER DICCIONARIO \nPASCUENSE");
        SetWordsWithMeanings({{"ananás", "piña"},
                              {"ikamata", "cebiche"},
                              {"kuri", "gato"},
                              {"maika", "plátanos"},
                              {"manu", "pájaros"},
                              {"taporo", "limón"},
                              {"tumu", "árboles"},
                              {"vi", "mango"}});
    }
};

class W09R02A03K : public PlayWithConsonantKWXYZ {};

QUIMBOR_COMPONENT(W09R02A03K);
QUIMBOR_SLOT(W09R02A03, RPW09R02A03K);

}  // namespace
}  // namespace quimbor
