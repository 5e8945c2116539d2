#pragma once

#include <optional>
#include <vector>

namespace quimbor {

// The arithmetic of the turn, apart from the activity so that it can be tested alone. A question is worth its points,
// of which each miss takes the penalty, down to nothing; a right answer adds what is left to the score. A question with
// several open targets at once keeps the same account for each target.
class TurnScore {
public:
    void BeginTurn(int points, int penalty);
    // Adds what the question can still earn, and gives it.
    int ScoreTurn();
    // Takes `penalty`, or the turn's own. True while the question can still earn a point.
    bool Miss(std::optional<int> penalty = {});
    // Gives the question back all its points, and keeps its misses.
    void RenewTurn() { _turn._posiblePoints = _turn.full; }
    int TurnPoints() const { return _turn._posiblePoints; }
    int TurnMisses() const { return _turn._errorCount; }

    // `count` targets, each worth `points`, of which each miss on it takes `penalty`.
    void BeginTargets(int count, int points, int penalty);
    int ScoreTarget(int target);
    bool MissTarget(int target, std::optional<int> penalty = {});
    int TargetPoints(int target) const { return _targets.at(target)._posiblePoints; }
    int TargetMisses(int target) const { return _targets.at(target)._errorCount; }

    // Points that no question asks for, such as a word found in a grid.
    void Award(int points) { _score += points; }
    // For an activity judged as a whole: a tale heard through, a puzzle done in time.
    void ScoreWhole(int score) { _score = score; }
    int Score() const { return _score; }

private:
    // What a question, or a target, can still earn, what a miss takes, its misses, and what it began with.
    struct Account {
        int _posiblePoints = 2, _minusPoints = 1, _errorCount = 0, full = _posiblePoints;
        int Score(int& score);
        bool Miss(std::optional<int> penalty);
    };

    Account _turn;
    std::vector<Account> _targets;
    int _score = 0;
};

}  // namespace quimbor
