#include <gmock/gmock.h>

#include "engine/log.h"
#include "fuzz/fuzz_target.h"
#include "support/files.h"

namespace quimbor {
namespace {

namespace fs = std::filesystem;

TEST(FuzzSeeds, EveryTargetSurvivesItsSeedsWholeAndCutShort) {
    for (const auto& [name, make] : FuzzTarget::All()) {
        const std::unique_ptr<FuzzTarget> target = make();
        for (const fs::path& seed : fs::directory_iterator(fs::path(QUIMBOR_SEEDS) / name)) {
            const std::string input = ReadFile(seed);
            for (const size_t quarters : {4, 3, 2, 1, 0}) {
                EXPECT_NO_THROW(target->Run(input.substr(0, input.size() * quarters / 4))) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace quimbor
