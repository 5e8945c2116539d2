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
    for (const auto wait : {1s, 2s, 4s, 8s, 16s, 32s, 60s, 60s}) {
        EXPECT_FALSE(brake.MayTry("ana", now + wait - 1ms)) << wait.count();
        EXPECT_TRUE(brake.MayTry("ana", now + wait)) << wait.count();
        now += wait;
        brake.Failed("ana", now);
    }
    EXPECT_TRUE(brake.MayTry("pedro", now));
    brake.Succeeded("ana");
    EXPECT_TRUE(brake.MayTry("ana", now));
}

TEST(Brake, FailuresAreForgottenAMinuteAfterTheWaitOrEasedOneByOne) {
    Brake brake(3);
    const Brake::Clock::time_point start;
    for (int i = 0; i < 3; ++i) brake.Failed("ana", start);
    EXPECT_FALSE(brake.MayTry("ana", start + 999ms));
    EXPECT_TRUE(brake.HasFailures("ana", start + 1s + Brake::kQuiet - 1ms));
    EXPECT_FALSE(brake.HasFailures("ana", start + 1s + Brake::kQuiet));
    brake.Failed("ana", start + 1s + Brake::kQuiet);
    EXPECT_TRUE(brake.MayTry("ana", start + 1s + Brake::kQuiet));

    for (int i = 0; i < 3; ++i) brake.Failed("pedro", start);
    EXPECT_FALSE(brake.MayTry("pedro", start));
    brake.Eased("pedro");
    EXPECT_TRUE(brake.MayTry("pedro", start));
    brake.Failed("pedro", start);
    EXPECT_FALSE(brake.MayTry("pedro", start));
}

}  // namespace
}  // namespace quimbor
