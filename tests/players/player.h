#pragma once

#include "players/pupil.h"

namespace quimbor {

// How one slot is played, and what playing it must give.
struct Player {
    std::string slot;
    // Answers once. It decides from what is on the scene now, since it may take over a game that another has begun;
    // when there is nothing to do yet it just returns. A slot that is only watched has none.
    std::function<void(Pupil&)> turn;
    // Of a good and a bad pupil. An introduction, a key or a recap has neither. The result goes under the slot's code.
    std::optional<int> best, worst;
    // Whether the child may act now.
    std::function<bool(Pupil&)> isTurn = [](Pupil& pupil) { return pupil.State() == IBaseGameLogic::GAME; };
    // The longest that the pupil waits for the voice to finish before she answers.
    float patience = 10;
};

bool AddPlayer(Player player);
// Throws when the slot has none.
const Player& PlayerOf(const std::string& slot);

}  // namespace quimbor
