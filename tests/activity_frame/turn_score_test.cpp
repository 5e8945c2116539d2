/*
 * Checks the score keeping of a question and of several targets open at once. A turn or target
 * begins with points and a penalty, each miss takes from those points, and only scoring it adds
 * what is left to the total. The tests follow that order of calls and read the total, the points
 * left and the misses after it.
 */
#include "activity_frame/turn_score.h"

#include <gtest/gtest.h>
#include <string>

namespace quimbor {
namespace {

TEST(TurnScore, AQuestionGivesItsPointsLessItsMisses) {
    // A miss with a value costs that much instead of the turn's penalty.
    struct Case {
        std::string what;
        int points, penalty;
        std::vector<std::optional<int>> misses;
        bool right;
        int score, left;
        bool again;
    };
    // An empty value charges the turn's own penalty, while a 0 is a real value and makes the miss
    // free.
    const std::optional<int> miss;
    for (const Case& row : {
             Case{"right at once", 2, 1, {}, true, 2, 2, true},
             Case{"right after a miss", 2, 1, {miss}, true, 1, 1, true},
             Case{"two misses leave nothing", 2, 1, {miss, miss}, false, 0, 0, false},
             Case{"a miss never takes below nothing", 4, 3, {miss, miss}, false, 0, 0, false},
             Case{"a free first miss", 2, 1, {0, 2}, false, 0, 0, false},
             Case{"misses that cost nothing", 2, 0, {miss, miss, miss}, true, 2, 2, true},
             Case{"a typed box after two misses", 4, 1, {miss, miss}, true, 2, 2, true},
             Case{"a typed box closed at the third miss", 4, 1, {miss, miss, miss}, false, 0, 1, true},
             Case{"an order checked three times", 12, 2, {miss, miss}, true, 8, 8, true},
         }) {
        TurnScore turns;
        turns.BeginTurn(row.points, row.penalty);
        bool again = true;
        // Only the last answer is kept, and it tells whether points remain: 4 points at a penalty
        // of 3 go to 1 and then to 0, not -2, so the answer is false.
        for (const std::optional<int>& penalty : row.misses) again = turns.Miss(penalty);
        // A turn that is not scored pays nothing, even with points left: 4 less three misses
        // leaves 1, and the total stays 0.
        if (row.right) EXPECT_EQ(turns.ScoreTurn(), row.left) << row.what;
        EXPECT_EQ(turns.Score(), row.score) << row.what;
        EXPECT_EQ(turns.TurnPoints(), row.left) << row.what;
        EXPECT_EQ(turns.TurnMisses(), std::ssize(row.misses)) << row.what;
        EXPECT_EQ(again, row.again) << row.what;
    }
}

TEST(TurnScore, TurnsAddUpAndANewOneForgetsTheMisses) {
    TurnScore turns;
    turns.BeginTurn(2, 1);
    turns.Miss();
    turns.ScoreTurn();
    turns.BeginTurn(2, 1);
    EXPECT_EQ(turns.TurnMisses(), 0);
    turns.ScoreTurn();
    EXPECT_EQ(turns.Score(), 3);

    // A new reading gives the question its points again, and keeps its misses.
    turns.BeginTurn(2, 1);
    turns.Miss();
    turns.RenewTurn();
    EXPECT_EQ(turns.TurnPoints(), 2);
    EXPECT_EQ(turns.TurnMisses(), 1);

    turns.Award(2);
    EXPECT_EQ(turns.Score(), 5);
    // Award adds to the total, 3 + 2 = 5, but ScoreWhole replaces it, so the result is 16 and not
    // 21.
    turns.ScoreWhole(16);
    EXPECT_EQ(turns.Score(), 16);
}

TEST(TurnScore, EachOpenTargetKeepsItsOwnAccount) {
    TurnScore turns;
    // Three targets open with 2 points each and a penalty of 1, so the second miss on target 0
    // empties it and returns false.
    turns.BeginTargets(3, 2, 1);
    EXPECT_TRUE(turns.MissTarget(0));
    EXPECT_FALSE(turns.MissTarget(0));
    EXPECT_TRUE(turns.MissTarget(1));
    EXPECT_EQ(turns.ScoreTarget(1), 1);
    EXPECT_EQ(turns.ScoreTarget(2), 2);
    EXPECT_EQ(turns.Score(), 3);
    EXPECT_EQ(turns.TargetPoints(0), 0);
    EXPECT_EQ(std::vector({turns.TargetMisses(0), turns.TargetMisses(1), turns.TargetMisses(2)}),
              std::vector({2, 1, 0}));

    // The targets and the question beside them do not touch each other's points.
    turns.BeginTurn(2, 1);
    turns.Miss();
    EXPECT_EQ(turns.TargetPoints(2), 2);
    // Opening new targets replaces the old ones but leaves the question at 1 point. With two
    // targets, index 2 is out of range and throws.
    turns.BeginTargets(2, 2, 0);
    EXPECT_TRUE(turns.MissTarget(1));
    EXPECT_EQ(turns.TargetPoints(1), 2);
    EXPECT_EQ(turns.TurnPoints(), 1);
    EXPECT_THROW(turns.ScoreTarget(2), std::out_of_range);
}

}  // namespace
}  // namespace quimbor
