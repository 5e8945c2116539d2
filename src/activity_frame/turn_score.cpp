/*
 * Keeps what a question or its targets can still earn in accounts. A Begin call opens them afresh,
 * misses shrink them, and scoring adds what is left to one shared total.
 */
#include "activity_frame/turn_score.h"

#include <algorithm>

namespace quimbor {

int TurnScore::Account::Score(int& score) {
    score += _posiblePoints;
    return _posiblePoints;
}

bool TurnScore::Account::Miss(std::optional<int> penalty) {
    ++_errorCount;
    // From 2 points with penalty 1, misses leave 1, then 0; a third is still counted but leaves 0.
    _posiblePoints = std::max(0, _posiblePoints - penalty.value_or(_minusPoints));
    return _posiblePoints > 0;
}

void TurnScore::BeginTurn(int points, int penalty) {
    _turn = {._posiblePoints = points, ._minusPoints = penalty, .full = points};
}

int TurnScore::ScoreTurn() {
    return _turn.Score(_score);
}

bool TurnScore::Miss(std::optional<int> penalty) {
    return _turn.Miss(penalty);
}

void TurnScore::BeginTargets(int count, int points, int penalty) {
    _targets.assign(count, {._posiblePoints = points, ._minusPoints = penalty, .full = points});
}

int TurnScore::ScoreTarget(int target) {
    return _targets.at(target).Score(_score);
}

bool TurnScore::MissTarget(int target, std::optional<int> penalty) {
    return _targets.at(target).Miss(penalty);
}

}  // namespace quimbor
