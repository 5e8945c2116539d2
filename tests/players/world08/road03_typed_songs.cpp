#include "players/player.h"
#include "players/typed_answers.h"

namespace quimbor {

namespace {

// She hears the song out before the next button, then types each box's word and answers it with the paw.
const bool added[] = {
    AddPlayer({.slot = "W08R03A03CH",
               .turn = HearAndTypeTheGaps,
               .best = 16,
               .worst = 0,
               .isTurn = MayHearOrType,
               .patience = 30}),
    AddPlayer({.slot = "W08R03A07",
               .turn = HearAndTypeTheGaps,
               .best = 16,
               .worst = 0,
               .isTurn = MayHearOrType,
               .patience = 30}),
    AddPlayer({.slot = "W08R03A11",
               .turn = HearAndTypeTheGaps,
               .best = 16,
               .worst = 0,
               .isTurn = MayHearOrType,
               .patience = 30}),
};

}  // namespace
}  // namespace quimbor
