/*
 * Replays the stored seeds and some large made-up inputs through the registered fuzz targets as
 * ordinary tests, without libFuzzer. Targets are found by name in the shared registry, so those
 * used here must be linked into this program; at() throws for a missing one.
 */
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
        // A target without a seed folder makes the iterator throw, which fails the test.
        for (const fs::path& seed : fs::directory_iterator(fs::path(QUIMBOR_SEEDS) / name)) {
            const std::string input = ReadFile(seed);
            // The cuts round down: a seed of 10 bytes is run with 10, 7, 5, 2 and 0 of them.
            for (const size_t quarters : {4, 3, 2, 1, 0}) {
                EXPECT_NO_THROW(target->Run(input.substr(0, input.size() * quarters / 4))) << seed;
            }
        }
    }
}

// Too long to keep as seeds: each would overflow the stack of a reader that recursed.
TEST(FuzzSeeds, HugeInputsAreSurvived) {
    constexpr size_t kHuge = 200'000;
    // The members after the nested lists make a reader get past the whole nest to reach them.
    const std::string deep = R"({"a":)" + std::string(kHuge, '[') + std::string(kHuge, ']') + R"(,"b":1,"c":2})";
    const std::pair<std::string, std::string> inputs[] = {
        {"stored_value", "ana.save\n" + deep},
        {"stored_value", "sealed udata\n" + deep},
        {"server_reply", deep},
        {"subtitle", "[Events]\nFormat: Marked,Start,End,Text\nDialogue: 0,0:00,0:01," + std::string(kHuge / 4, 'a')},
    };
    for (const auto& [name, input] : inputs) EXPECT_NO_THROW(FuzzTarget::All().at(name)()->Run(input)) << name;
}

// A reader that rescanned a list at each of its members took minutes over these.
TEST(FuzzSeeds, LongListsAreReadAtOnce) {
    // At three bytes an item, a megabyte holds about 350,000 empty objects.
    std::string list = "[{}";
    while (list.size() < (1 << 20)) list += ",{}";
    list += "]";
    const std::pair<std::string, std::string> inputs[] = {
        {"server_request", "/kvt_lenguaje/results\naccess_token=$TOKEN&customer_id=$CUSTOMER&count=1\n" + list},
        {"http_request",
         fmt::format("POST /kvt_lenguaje/results HTTP/1.1\r\nContent-Length: {}\r\n\r\n{}", list.size(), list)},
        {"server_reply", list},
        {"stored_value", "sealed sdata\n" + list},
    };
    for (const auto& [name, input] : inputs) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NO_THROW(FuzzTarget::All().at(name)()->Run(input)) << name;
        // The limit is wide so that a slow machine passes, while time growing with the square of
        // the length does not.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << name;
    }
}

}  // namespace
}  // namespace quimbor
