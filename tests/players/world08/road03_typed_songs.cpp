#include "players/player.h"
#include "players/typed_answers.h"

namespace quimbor {
namespace {

// She hears each song out, then types the word of each of its boxes.
const bool added[] = {
    AddPlayer({.slot = "W08R03A03CH",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
    AddPlayer({.slot = "W08R03A07",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
    AddPlayer({.slot = "W08R03A11",
               .turn = CompleteThePoem,
               .best = 16,
               .worst = 0,
               .isTurn = MayTypeOrGoOn,
               .patience = 30}),
};

}  // namespace
}  // namespace quimbor
