#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/files.h"

namespace quimbor {

// A fresh engine on a fresh data folder. The test fails if it ends with a logged error that it did not take.
class EngineTest : public testing::Test {
protected:
    // By default the catalogue is the built one.
    explicit EngineTest(std::filesystem::path catalogue = QUIMBOR_CATALOGUE) : _catalogue(std::move(catalogue)) {
        Log::TakeErrors();
        Restart();
    }

    ~EngineTest() override {
        engine.reset();
        EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    }

    // As if the app were closed and opened again: only the data folder is kept.
    void Restart(bool decodePicturesAhead = false) {
        engine.reset();
        engine.emplace(EngineOptions{.catalogue = _catalogue,
                                     .dataFolder = dataFolder.Path(),
                                     .calendarStart = std::chrono::system_clock::now(),
                                     .decodePicturesAhead = decodePicturesAhead});
    }

    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine->Step();
    }

    void Pass(double seconds) { Step(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond))); }

    // False if the condition does not come true in time.
    [[nodiscard]] bool PassUntil(const std::function<bool()>& condition, double mostSeconds = 60) {
        const double limit = Time::RealNow() + mostSeconds;
        while (!condition()) {
            if (Time::RealNow() >= limit) return false;
            Step();
        }
        return true;
    }

    TemporaryFolder dataFolder;
    std::optional<Engine> engine;

private:
    std::filesystem::path _catalogue;
};

}  // namespace quimbor
