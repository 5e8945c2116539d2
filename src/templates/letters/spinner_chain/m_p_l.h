#pragma once

#include "templates/letters/spinner_tables.h"

namespace quimbor {

// The letters road's spinners, one link a consonant in the road's order: each holds the syllables of every consonant
// taught before it, and a later world's first spinner table carries on from the last.
struct RPW03R03A01 : ResourcePathSpinners {
    RPW03R03A01();
};

struct RPW03R03A05 : RPW03R03A01 {
    RPW03R03A05();
};

struct RPW03R03A09 : RPW03R03A05 {
    RPW03R03A09();
};

// The same syllables as flat tables, with the clips in the current road's folder. Nothing plays them.
struct FlatSpinnerTable : ResourcePathsActivity {
    std::string spinInstTexts = ResourcePathSpinners::kInstruction;
    StringMap spinInstAudios, spinHintAudios;
    Strings spinTexts;
    int progressLimit = 8;

protected:
    FlatSpinnerTable(const std::vector<Strings>& rows, Color background);
};

struct ResourcePathsW03R03A01 : FlatSpinnerTable {
    ResourcePathsW03R03A01();

    int errorPenalty = 0;
    int posiblePoints = 0;
};

struct ResourcePathsW03R03A05 : FlatSpinnerTable {
    ResourcePathsW03R03A05();

    std::vector<Strings> textMatrix;
    std::vector<int> TipoDEJuego;
};

struct ResourcePathsW03R03A09 : FlatSpinnerTable {
    ResourcePathsW03R03A09();

    std::vector<Strings> textMatrix;
    std::vector<int> TipoDEJuego;
};

}  // namespace quimbor
