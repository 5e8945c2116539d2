#include "players/player.h"
#include "players/typed_answers.h"

namespace quimbor {

namespace {

// She hears the story out before the next button, then types each box's word and answers it with the paw.
const bool added[] = {
    AddPlayer({.slot = "W09R01A04",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
    AddPlayer({.slot = "W09R01A06",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
    AddPlayer({.slot = "W09R02A04",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
    AddPlayer({.slot = "W09R02A06",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
    AddPlayer({.slot = "W09R03A04",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
};

}  // namespace
}  // namespace quimbor
