#pragma once

#include "templates/letters/spinner_chain/m_p_l.h"

namespace quimbor {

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
