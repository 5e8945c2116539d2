#include "activity_frame/turn_score.h"

#include <algorithm>

namespace quimbor {

int TurnScore::Account::Score(int& score) {
    score += points;
    return points;
}

bool TurnScore::Account::Miss(std::optional<int> penalty) {
    ++misses;
    points = std::max(0, points - penalty.value_or(this->penalty));
    return points > 0;
}

void TurnScore::BeginTurn(int points, int penalty) {
    _turn = {.points = points, .penalty = penalty, .full = points};
}

int TurnScore::ScoreTurn() {
    return _turn.Score(_score);
}

bool TurnScore::Miss(std::optional<int> penalty) {
    return _turn.Miss(penalty);
}

void TurnScore::BeginTargets(int count, int points, int penalty) {
    _targets.assign(count, {.points = points, .penalty = penalty, .full = points});
}

int TurnScore::ScoreTarget(int target) {
    return _targets.at(target).Score(_score);
}

bool TurnScore::MissTarget(int target, std::optional<int> penalty) {
    return _targets.at(target).Miss(penalty);
}

}  // namespace quimbor
