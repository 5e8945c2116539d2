/*
 * Checks how Brake spaces out tries for one name after failures and when it forgets them, with
 * times passed in by hand.
 */
#include "server/brake.h"

#include <gmock/gmock.h>

namespace quimbor {
namespace {

using namespace std::chrono_literals;

TEST(Brake, EachFailureAfterTheFreeOnesDoublesTheWaitUpToAMinute) {
    Brake brake(3);
    Brake::Clock::time_point now;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(brake.MayTry("ana", now));
        brake.Failed("ana", now);
    }
    // Both edges of each wait are tried. After 32 s, doubling would give 64, but 60 is the most.
    for (const auto wait : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s}) {
        EXPECT_FALSE(brake.MayTry("ana", now + wait - 1ms)) << wait.count();
        EXPECT_TRUE(brake.MayTry("ana", now + wait)) << wait.count();
        now += wait;
        brake.Failed("ana", now);
    }
    EXPECT_TRUE(brake.MayTry("pedro", now));
}

TEST(Brake, FailuresAreForgottenAMinuteAfterTheWait) {
    // A millisecond short of kQuiet, the next failure is the fourth and brings a wait; at kQuiet
    // it is a free first one.
    for (const std::chrono::milliseconds quiet : {Brake::kQuiet - 1ms, std::chrono::milliseconds(Brake::kQuiet)}) {
        Brake brake(3);
        const Brake::Clock::time_point start;
        for (int i = 0; i < 3; ++i) brake.Failed("ana", start);
        EXPECT_FALSE(brake.MayTry("ana", start + 999ms));
        brake.Failed("ana", start + 1s + quiet);
        EXPECT_EQ(brake.MayTry("ana", start + 1s + quiet), quiet == Brake::kQuiet);
    }
}

}  // namespace
}  // namespace quimbor
