#include "content/check.h"

#include <gmock/gmock.h>

namespace quimbor::content {
namespace {

using testing::ElementsAre;

// One voice started twice within a quarter second is reported once per play, with the play's own time; a clip
// marked repeating, a start a quarter second later and another clip are not.
TEST(CheckEchoes, ReportsAClipStartedTwiceWithinAQuarterSecondUnlessItRepeats) {
    Project project;
    project.Add(
        Value::Parse("clips:\n  hola: Hola.\n  tick: {synth: [{hz: 900}], repeating: true}\n", "content/w/script.yaml"),
        "w");
    const auto play = [](std::string slot, std::vector<std::pair<double, std::string>> starts) {
        nlohmann::json clips = nlohmann::json::array();
        for (const auto& [time, key] : starts) clips.push_back({{"time", time}, {"key", key}});
        return nlohmann::json{{"slot", slot}, {"good", false}, {"start", 100.0}, {"clips", clips}};
    };
    const nlohmann::json played = {
        {"plays",
         {play("W01R01A01", {{101, "sounds/w/hola"}, {101.05, "sounds/w/hola"}, {101.1, "sounds/w/hola"}}),
          play("W01R01A02", {{101, "sounds/w/tick"},
                             {101.01, "sounds/w/tick"},
                             {102, "sounds/w/hola"},
                             {102.25, "sounds/w/hola"},
                             {102.3, "sounds/other"}})}},
    };
    EXPECT_THAT(CheckEchoes(project, played),
                ElementsAre("W01R01A01 played badly: sounds/w/hola starts twice within 0.05 s, at 1.05 s"));
}

}  // namespace
}  // namespace quimbor::content
